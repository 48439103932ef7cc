/*
 * Turns an exception caught at a Qt callback into a call of the installed handler or, without one,
 * a message dialog. EAbort is dropped before either is reached, and a failure while reporting ends
 * in Qt's log.
 */
#include "controls/base/EventGuard.h"

#include "common/ui/UserInterface.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QScopeGuard>

namespace korvale {

namespace {

TExceptionHandler& InstalledHandler()
{
    static TExceptionHandler handler;
    return handler;
}

bool IsAbort(const std::exception_ptr& exception)
{
    // The type behind an exception_ptr can only be told by throwing it again.
    try {
        std::rethrow_exception(exception);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

void Report(const std::exception_ptr& exception)
{
    // A copy, so that a handler which replaces itself through SetExceptionHandler is not destroyed
    // while it runs.
    if (const TExceptionHandler handler = InstalledHandler()) {
        handler(exception);
        return;
    }
    // A paint handler that throws would throw again under its own message, without end.
    static QStringList onScreen;
    const QString text = ExceptionText(exception);
    if (onScreen.contains(text))
        return;
    onScreen << text;
    // Takes the text off the list even if the dialog throws, so the same error can be shown again
    // later.
    const auto dismissed = qScopeGuard([&] { onScreen.removeOne(text); });
    UserInterface()->MessageDialog(text, TMsgDlgType::mtError, TMsgDlgBtn::mbOK, mrOk);
}

} // namespace

void HandleException(const std::exception_ptr& exception) noexcept
{
    try {
        if (!IsAbort(exception))
            Report(exception);
    } catch (...) {
        // The function is noexcept, so an exception leaving it would end the process.
        qWarning("An error could not be shown: %s", qUtf8Printable(ExceptionText(exception)));
    }
}

QString ExceptionText(const std::exception_ptr& exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return ExceptionMessage(error);
    } catch (...) {
        return u"Neznana napaka."_s;
    }
}

TExceptionHandler SetExceptionHandler(TExceptionHandler handler)
{
    // The result is empty if the dialog was in use, and passing it back restores the dialog.
    return std::exchange(InstalledHandler(), std::move(handler));
}

} // namespace korvale
