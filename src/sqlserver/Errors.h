#pragma once

// The errors of the SQL Server client.

#include "dataset/DatabaseError.h"

#include <QList>

namespace korvale {

/// Any error of the client. The code is the server's message number; 0 when the error is not the server's.
class EDAError : public EDatabaseError {
public:
    EDAError(int errorCode, QString message);

    int ErrorCode() const { return FErrorCode; }

private:
    int FErrorCode;
};

/// One thing that the server or the driver reported.
struct TMSDiagnostic {
    QString SqlState;
    int NativeCode = 0;
    QString Message;

    bool IsWarning() const;
};

/// What the server or the driver reported of a failure. The message has a line for each error;
/// the code and the state are those of the first.
class EMSError : public EDAError {
public:
    /// There must be at least one diagnostic.
    explicit EMSError(QList<TMSDiagnostic> diagnostics);

    /// Warnings and printed messages too.
    const QList<TMSDiagnostic>& Diagnostics() const { return FDiagnostics; }
    QString SqlState() const;

    bool IsConnectionFailure() const;
    bool IsTimeout() const;
    bool IsCancellation() const;

private:
    bool HasState(QStringView prefix) const;

    QList<TMSDiagnostic> FDiagnostics;
};

} // namespace korvale
