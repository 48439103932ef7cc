/*
 * Creates ODBC handles in owners that free them, and turns failed calls into EMSError. A handle is
 * made from its parent: environment, connection, then statement. Check decides by the return code
 * and the diagnostic records whether a call has failed, and CheckStatement does so under the lock
 * that guards against a cancel from another thread.
 */
#include "sqlserver/odbc/Api.h"

#include "platform/Literals.h"
#include "platform/Scanner.h"
#include "sqlserver/Errors.h"

#include <array>

namespace korvale::odbc {

namespace {

/// Without the "[vendor][driver][SQL Server]" that each layer puts in front.
QString WithoutOrigin(QStringView message)
{
    TScanner text(message);
    if (!text.Skip(u"[Microsoft]") && !text.Skip(u"[FreeTDS]") && !text.Skip(u"[unixODBC]"))
        return message.trimmed().toString();
    // `text` moves on only after a whole layer was recognised, so brackets that belong to the
    // message survive: "[Microsoft][SQL Server Native Client][SQL Server][x] is bad" gives "[x] is
    // bad".
    for (TScanner ahead = text; ahead.Skip(u'['); text = ahead) {
        const QStringView layer = ahead.TakeWhile([](QChar c) { return c != u']'; });
        const bool isOrigin = layer.contains(u"Driver") || layer.contains(u"Client") || layer.contains(u"SQL Server");
        if (!isOrigin || !ahead.Skip(u']'))
            break;
    }
    return text.Rest().trimmed().toString();
}

QList<TMSDiagnostic> ReadDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    QList<TMSDiagnostic> records;
    std::array<SQLWCHAR, SQL_SQLSTATE_SIZE + 1> state{};
    std::array<SQLWCHAR, 4096> message{}; // The server's messages end at 2047 characters.
    SQLINTEGER nativeCode = 0;
    SQLSMALLINT length = 0;
    // ODBC numbers the records from 1, and the loop ends at the first number that has none.
    while (SQL_SUCCEEDED(SQLGetDiagRecW(handleType, handle, static_cast<SQLSMALLINT>(records.size() + 1), state.data(),
        &nativeCode, message.data(), message.size(), &length))) {
        records << TMSDiagnostic{
            FromWide(state.data()), static_cast<int>(nativeCode), WithoutOrigin(FromWide(message.data()))};
    }
    return records;
}

SQLHANDLE Allocate(SQLSMALLINT type, SQLSMALLINT parentType, SQLHANDLE parent)
{
    SQLHANDLE handle = nullptr;
    // When allocation fails there is no new handle to ask, so the parent holds the diagnostics. An
    // environment has no parent, and Check then supplies its own record.
    Check(SQLAllocHandle(type, parent, &handle), parentType, parent);
    return handle;
}

} // namespace

TEnvironmentHandle NewEnvironment()
{
    TEnvironmentHandle environment(Allocate(SQL_HANDLE_ENV, SQL_HANDLE_ENV, nullptr));
    // The version must be set before a connection can be allocated from the environment.
    Check(SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION, Attribute(SQL_OV_ODBC3), 0), SQL_HANDLE_ENV,
        environment.get());
    return environment;
}

TConnectionHandle NewConnection(SQLHENV environment)
{
    return TConnectionHandle(Allocate(SQL_HANDLE_DBC, SQL_HANDLE_ENV, environment));
}

TStatementHandle NewStatement(SQLHDBC connection)
{
    return TStatementHandle(Allocate(SQL_HANDLE_STMT, SQL_HANDLE_DBC, connection));
}

void Check(SQLRETURN result, SQLSMALLINT handleType, SQLHANDLE handle)
{
    // SQL_NO_DATA is an ordinary end, such as no more rows, and the caller has to tell it from
    // success.
    if (result == SQL_SUCCESS || result == SQL_NO_DATA)
        return;
    // Read at once, because the next ODBC call on the handle discards the records.
    QList<TMSDiagnostic> records = ReadDiagnostics(handleType, handle);
    if (result == SQL_SUCCESS_WITH_INFO) {
        // A connection also succeeds with remarks on attributes that its driver did not take.
        if (handleType != SQL_HANDLE_STMT || std::ranges::all_of(records, &TMSDiagnostic::IsWarning))
            return;
    }
    // Keeps the exception from being thrown without any record.
    if (records.isEmpty())
        records << TMSDiagnostic{u"HY000"_s, 0, u"The ODBC driver failed without giving a reason"_s};
    throw EMSError(records);
}

void CheckStatement(SQLRETURN result, SQLHSTMT statement, std::mutex& cancelLock)
{
    if (result == SQL_SUCCESS)
        return;
    // Held until the records have been read. The mutex is not recursive, so the caller must not
    // hold it already.
    const std::lock_guard lock(cancelLock);
    Check(result, SQL_HANDLE_STMT, statement);
}

} // namespace korvale::odbc
