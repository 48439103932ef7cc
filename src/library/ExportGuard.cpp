#include "library/ExportGuard.h"

#include "platform/Literals.h"

#include <cfenv>

#ifdef Q_OS_WIN
#include <xmmintrin.h>
#endif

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

#ifdef Q_OS_WIN
// MinGW's fesetenv sets the x87 unit only.
class TDefaultSse {
public:
    TDefaultSse() { _mm_setcsr(_MM_MASK_MASK | _MM_ROUND_NEAREST); }
    ~TDefaultSse() { _mm_setcsr(FHost); }
    Q_DISABLE_COPY_MOVE(TDefaultSse)

private:
    unsigned FHost = _mm_getcsr();
};
#endif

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
#ifdef Q_OS_WIN
    const TDefaultSse sse;
#endif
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
