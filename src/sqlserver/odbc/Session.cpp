/*
 * Opens, uses and closes one ODBC connection. The constructor creates the handles, sets what has
 * to be set before the login and connects; the destructor rolls back an open transaction and
 * disconnects. In between, BeginTransaction and EndTransaction switch autocommit off and on, and
 * FManualCommit records the mode so that the destructor knows whether a rollback is due.
 */
#include "sqlserver/odbc/Session.h"

#include "platform/Literals.h"
#include "sqlserver/odbc/ConnectionString.h"

#include <array>

namespace korvale::odbc {

namespace {

QString IsolationStatement(TIsolationLevel level)
{
    // Indexed by the level's number, so the order must follow TIsolationLevel; at() throws for a
    // number outside it.
    constexpr std::array<QStringView, 5> names{
        u"READ COMMITTED", u"READ UNCOMMITTED", u"REPEATABLE READ", u"SERIALIZABLE", u"SNAPSHOT"};
    return u"SET TRANSACTION ISOLATION LEVEL %1"_s.arg(names.at(static_cast<size_t>(level)));
}

} // namespace

TSession::TSession(const TMSConnectionSettings& settings, const TDriver& driver)
    : FEnvironment(NewEnvironment())
    , FConnection(NewConnection(FEnvironment.get()))
    , FFamily(driver.Family)
{
    const QString text = ConnectionString(settings, driver);
    // Takes effect only if set before connecting. A negative timeout becomes 0, which in ODBC
    // means to wait without limit.
    SetAttribute(SQL_ATTR_LOGIN_TIMEOUT, std::max(settings.ConnectionTimeout, 0));
    Verify(SQLDriverConnectW(Handle(), nullptr, ToWide(text), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
}

TSession::~TSession()
{
    // A driver refuses to disconnect inside a transaction.
    if (FManualCommit)
        SQLEndTran(SQL_HANDLE_DBC, Handle(), SQL_ROLLBACK);
    SQLDisconnect(Handle());
}

QString TSession::ServerVersion() const
{
    std::array<SQLWCHAR, 128> version{};
    SQLSMALLINT length = 0;
    Verify(SQLGetInfoW(Handle(), SQL_DBMS_VER, version.data(), sizeof version, &length));
    return FromWide(version.data());
}

bool TSession::AllowsConcurrentStatements() const
{
    SQLUSMALLINT limit = 1;
    Verify(SQLGetInfoW(Handle(), SQL_MAX_CONCURRENT_ACTIVITIES, &limit, sizeof limit, nullptr));
    // ODBC uses 0 for "no limit or not known", so 0 counts as allowed too.
    return limit != 1;
}

bool TSession::IsDead() const
{
    SQLULEN dead = SQL_CD_FALSE;
    const SQLRETURN result = SQLGetConnectAttrW(Handle(), SQL_ATTR_CONNECTION_DEAD, &dead, SQL_IS_UINTEGER, nullptr);
    // A driver that cannot answer counts as alive.
    return SQL_SUCCEEDED(result) && dead == SQL_CD_TRUE;
}

void TSession::SetIsolationLevel(TIsolationLevel level)
{
    if (level == FIsolationLevel)
        return;
    // As a statement, since ODBC's attribute knows no snapshot level.
    const TStatementHandle statement = NewStatement(Handle());
    Check(
        SQLExecDirectW(statement.get(), ToWide(IsolationStatement(level)), SQL_NTS), SQL_HANDLE_STMT, statement.get());
    // Remembered only once the server has accepted it, so that after a failure the same level is
    // sent again.
    FIsolationLevel = level;
}

void TSession::BeginTransaction()
{
    // Not BEGIN TRANSACTION: with several active result sets, one begun by a batch must end in that batch.
    SetAttribute(SQL_ATTR_AUTOCOMMIT, SQL_AUTOCOMMIT_OFF);
    FManualCommit = true;
}

void TSession::EndTransaction(bool commit)
{
    // If this throws, FManualCommit stays set, and the destructor still rolls back.
    Verify(SQLEndTran(SQL_HANDLE_DBC, Handle(), commit ? SQL_COMMIT : SQL_ROLLBACK));
    // Only after SQLEndTran: switching autocommit on commits whatever is open, even where a
    // rollback was wanted.
    SetAttribute(SQL_ATTR_AUTOCOMMIT, SQL_AUTOCOMMIT_ON);
    FManualCommit = false;
}

void TSession::SetAttribute(SQLINTEGER attribute, SQLULEN value)
{
    Verify(SQLSetConnectAttrW(Handle(), attribute, Attribute(value), SQL_IS_UINTEGER));
}

void TSession::Verify(SQLRETURN result) const
{
    Check(result, SQL_HANDLE_DBC, Handle());
}

} // namespace korvale::odbc
