#pragma once

// What it takes to log in to a SQL Server.

#include <QString>

namespace korvale {

enum class TMSAuthentication { auWindows, auServer };

enum class TIsolationLevel { ilReadCommitted, ilReadUnCommitted, ilRepeatableRead, ilIsolated, ilSnapshot };

struct TMSConnectionSettings {
    QString Server; ///< "host", "host,port" or "host\instance".
    QString Database; ///< Empty for the login's default database.
    TMSAuthentication Authentication = TMSAuthentication::auServer;
    QString Username;
    QString Password;
    QString ApplicationName;
    /// The ODBC driver. Empty for that of the deployment settings, or else the best one installed.
    QString Driver;
    int ConnectionTimeout = 15; ///< Seconds; 0 waits without limit.
    bool Encrypt = false;
    bool MultipleActiveResultSets = false;
    bool AutoTranslate = true;
};

} // namespace korvale
