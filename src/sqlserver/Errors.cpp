/*
 * Builds one exception from a list of diagnostics and classifies it by prefixes of the SQLSTATE.
 * The first entry that is not a warning gives the code and the state and opens the message. The
 * questions about the kind of failure look at the whole list, so a state further down counts too.
 */
#include "sqlserver/Errors.h"

#include <QStringList>

namespace korvale {

namespace {

const TMSDiagnostic& FirstError(const QList<TMSDiagnostic>& diagnostics)
{
    // When there are only warnings, the first of them stands in. An empty list has no first entry
    // to return.
    const auto error = std::ranges::find_if_not(diagnostics, &TMSDiagnostic::IsWarning);
    return error == diagnostics.end() ? diagnostics.first() : *error;
}

QString JoinedErrors(const QList<TMSDiagnostic>& diagnostics)
{
    QStringList lines{FirstError(diagnostics).Message};
    for (const TMSDiagnostic& diagnostic : diagnostics) {
        if (!diagnostic.IsWarning() && !lines.contains(diagnostic.Message))
            lines << diagnostic.Message;
    }
    return lines.join(u"\r\n");
}

} // namespace

EDAError::EDAError(int errorCode, QString message)
    : EDatabaseError(std::move(message))
    , FErrorCode(errorCode)
{
}

bool TMSDiagnostic::IsWarning() const
{
    return SqlState.startsWith(u"01") || SqlState.startsWith(u"00");
}

// The base is initialised before the member, so the list is read before it is moved away.
EMSError::EMSError(QList<TMSDiagnostic> diagnostics)
    : EDAError(FirstError(diagnostics).NativeCode, JoinedErrors(diagnostics))
    , FDiagnostics(std::move(diagnostics))
{
}

QString EMSError::SqlState() const
{
    return FirstError(FDiagnostics).SqlState;
}

bool EMSError::IsConnectionFailure() const
{
    return HasState(u"08") && !HasState(u"08004"); // That one is a database that the server refuses.
}

bool EMSError::IsTimeout() const
{
    return HasState(u"HYT");
}

bool EMSError::IsCancellation() const
{
    return HasState(u"HY008");
}

bool EMSError::HasState(QStringView prefix) const
{
    return std::ranges::any_of(
        FDiagnostics, [&](const TMSDiagnostic& diagnostic) { return diagnostic.SqlState.startsWith(prefix); });
}

} // namespace korvale
