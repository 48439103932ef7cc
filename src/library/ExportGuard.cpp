#include "library/ExportGuard.h"

#include "platform/Literals.h"

#include <cfenv>

namespace korvale {

namespace {

// A host may run with floating-point exceptions unmasked, or with another precision or rounding.
class TDefaultFloatingPoint {
public:
    TDefaultFloatingPoint()
    {
        std::fegetenv(&FHost);
        std::fesetenv(FE_DFL_ENV);
    }

    ~TDefaultFloatingPoint() { std::fesetenv(&FHost); }
    Q_DISABLE_COPY_MOVE(TDefaultFloatingPoint)

private:
    std::fenv_t FHost{};
};

// Never empty, since that would read as success.
QString CurrentErrorText()
{
    try {
        throw;
    } catch (const std::exception& error) {
        const QString message = ExceptionMessage(error);
        return message.isEmpty() ? ExceptionClassName(error) : message;
    } catch (...) {
        return u"Unknown error."_s;
    }
}

// Set while a failure has not even left room for its message.
constinit thread_local bool OutOfMemory = false;

} // namespace

void RunExport(const std::function<void(TThreadResults&)>& work) noexcept
{
    const TDefaultFloatingPoint floatingPoint;
    try {
        TThreadResults& results = Library().ThreadResults();
        QString error;
        try {
            work(results);
        } catch (...) {
            error = CurrentErrorText();
        }
        results.Keep(TResultBuffer::rbError, error);
        OutOfMemory = false;
    } catch (...) {
        OutOfMemory = true;
    }
}

const char16_t* LastErrorText() noexcept
{
    constexpr const char16_t* outOfMemory = u"Out of memory.";
    try {
        return OutOfMemory ? outOfMemory : Library().ThreadResults().Text(TResultBuffer::rbError);
    } catch (...) {
        return outOfMemory;
    }
}

} // namespace korvale
