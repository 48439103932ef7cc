#pragma once

// The ODBC connection string for a login. No value can add or change an attribute.

#include "sqlserver/ConnectionSettings.h"
#include "sqlserver/odbc/Driver.h"

namespace korvale::odbc {

/// The result holds the password: it goes to the driver and nowhere else.
/// Throws EDAError, naming the setting but not its value, for a value that the driver cannot carry.
QString ConnectionString(const TMSConnectionSettings& settings, const TDriver& driver);

} // namespace korvale::odbc
