#pragma once

// What reading rows is measured against: a loop over SQLFetch that keeps nothing, on a login of its own.

#include "database/Server.h"
#include "sqlserver/odbc/Session.h"

#include <array>
#include <span>

namespace korvale::bench {

inline TMSConnectionSettings LoginTo(const testdb::TServer& server)
{
    TMSConnectionSettings settings;
    settings.Server = server.Address();
    settings.Database = server.Options().Database;
    settings.Username = server.Options().User;
    settings.Password = server.Options().Password;
    return settings;
}

inline odbc::TDriver Driver()
{
    return odbc::TDriver(odbc::BestDriver(odbc::InstalledDrivers()));
}

/// Binds each column as its C type; returns the number of rows.
inline int ReadBare(const odbc::TSession& session, const QString& sql, std::span<const SQLSMALLINT> types)
{
    std::vector<std::array<double, 16>> cells(types.size());
    std::vector<SQLLEN> lengths(types.size());
    const odbc::TStatementHandle statement = odbc::NewStatement(session.Handle());
    SQLExecDirectW(statement.get(), odbc::ToWide(sql), SQL_NTS);
    for (size_t column = 0; column < types.size(); ++column) {
        SQLBindCol(statement.get(), static_cast<SQLUSMALLINT>(column + 1), types[column], &cells[column],
            sizeof cells[column], &lengths[column]);
    }
    int rows = 0;
    while (SQL_SUCCEEDED(SQLFetch(statement.get())))
        ++rows;
    return rows;
}

} // namespace korvale::bench
