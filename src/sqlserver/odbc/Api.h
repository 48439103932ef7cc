#pragma once

// The ODBC headers, owners for ODBC's handles, and the one place where its diagnostics become exceptions.
// Only sources of this folder include it.

#include "platform/Handle.h"

#include <QString>

#include <mutex>

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

namespace korvale::odbc {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "The driver manager's wide text must be UTF-16");

template <SQLSMALLINT Type>
void FreeHandle(SQLHANDLE handle)
{
    SQLFreeHandle(Type, handle);
}

using TEnvironmentHandle = THandle<void, FreeHandle<SQL_HANDLE_ENV>>;
using TConnectionHandle = THandle<void, FreeHandle<SQL_HANDLE_DBC>>;
using TStatementHandle = THandle<void, FreeHandle<SQL_HANDLE_STMT>>;

TEnvironmentHandle NewEnvironment();
TConnectionHandle NewConnection(SQLHENV environment);
TStatementHandle NewStatement(SQLHDBC connection);

/// Throws EMSError with every diagnostic record of `handle` if `result` is a failure. So it does for a "success with
/// information" that carries a server error, which is how drivers report one in a batch that went on.
void Check(SQLRETURN result, SQLSMALLINT handleType, SQLHANDLE handle);

/// Check for a statement that another thread may cancel, holding `cancelLock`: a cancel frees the diagnostic records.
void CheckStatement(SQLRETURN result, SQLHSTMT statement, std::mutex& cancelLock);

/// ODBC declares its input texts without const.
inline SQLWCHAR* ToWide(const QString& text)
{
    return reinterpret_cast<SQLWCHAR*>(const_cast<ushort*>(text.utf16()));
}

inline QString FromWide(const SQLWCHAR* terminated)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(terminated));
}

/// An integer attribute travels in the pointer argument.
inline SQLPOINTER Attribute(SQLULEN value)
{
    return reinterpret_cast<SQLPOINTER>(value);
}

} // namespace korvale::odbc
