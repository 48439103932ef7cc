#pragma once

// One login to the server: an ODBC connection from SQLDriverConnect to SQLDisconnect.

#include "sqlserver/ConnectionSettings.h"
#include "sqlserver/odbc/Api.h"
#include "sqlserver/odbc/Driver.h"

namespace korvale::odbc {

class TSession {
public:
    /// Logs in, or throws EDAError.
    TSession(const TMSConnectionSettings& settings, const TDriver& driver);
    ~TSession();
    Q_DISABLE_COPY_MOVE(TSession)

    SQLHDBC Handle() const { return FConnection.get(); }
    TDriverFamily Family() const { return FFamily; }

    QString ServerVersion() const;
    /// Whether a statement may be sent while another still has rows on the wire.
    bool AllowsConcurrentStatements() const;
    /// What the driver has noticed so far; asks the server nothing.
    bool IsDead() const;

    void SetIsolationLevel(TIsolationLevel level);
    void BeginTransaction();
    void EndTransaction(bool commit);

private:
    void SetAttribute(SQLINTEGER attribute, SQLULEN value);
    void Verify(SQLRETURN result) const;

    // An environment of its own keeps the driver manager's locks from tying one thread's connection to another's.
    TEnvironmentHandle FEnvironment;
    TConnectionHandle FConnection;
    TDriverFamily FFamily;
    TIsolationLevel FIsolationLevel = TIsolationLevel::ilReadCommitted;
    bool FManualCommit = false;
};

} // namespace korvale::odbc
