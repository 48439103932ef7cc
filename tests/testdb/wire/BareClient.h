/*
 * Wraps ODBC handles so that tests can connect, run SQL and read integers in a line or two.
 * TBareConnection owns the environment and connection handles, and TBareStatement allocates its
 * own beneath a connection that must outlive it. Calls routed through TBareHandle::Check turn a
 * failure into a std::runtime_error whose text carries the server's error numbers, which is what
 * the tests look for.
 */
#pragma once

// The least ODBC that it takes to test the server, so that these tests do not depend on our own client.

#include "database/Server.h"

#include <sql.h>
#include <sqlext.h>

namespace korvale::testdb {

class TBareHandle {
public:
    TBareHandle(SQLSMALLINT type, SQLHANDLE parent)
        : FType(type)
    {
        SQLAllocHandle(type, parent, &FHandle);
        // ODBC wants the version set before a connection is allocated from the environment.
        if (type == SQL_HANDLE_ENV)
            SQLSetEnvAttr(FHandle, SQL_ATTR_ODBC_VERSION, SQLPOINTER(SQL_OV_ODBC3), 0);
    }

    ~TBareHandle()
    {
        // A connection has to be closed before its handle can be freed. If connecting failed, this
        // call merely returns an error, which is ignored.
        if (FType == SQL_HANDLE_DBC)
            SQLDisconnect(FHandle);
        SQLFreeHandle(FType, FHandle);
    }

    // A copy would free the same handle twice.
    Q_DISABLE_COPY_MOVE(TBareHandle)

    operator SQLHANDLE() const { return FHandle; }

    // Throws the diagnostics of a call that failed.
    SQLRETURN Check(SQLRETURN result) const
    {
        // SQL_NO_DATA and SQL_SUCCESS_WITH_INFO pass through; Next and Rest use the former to find
        // the end.
        if (result != SQL_ERROR)
            return result;
        std::string all;
        SQLCHAR state[6];
        SQLCHAR text[1024];
        SQLINTEGER native = 0;
        SQLSMALLINT record = 0;
        // Records are numbered from 1, hence the increment before use. Each becomes one line, for
        // example "1205 " and the message.
        while (SQL_SUCCEEDED(SQLGetDiagRec(FType, FHandle, ++record, state, &native, text, sizeof text, nullptr)))
            all += std::to_string(native) + ' ' + reinterpret_cast<char*>(text) + '\n';
        throw std::runtime_error(all);
    }

private:
    SQLSMALLINT FType;
    SQLHANDLE FHandle = nullptr;
};

class TBareConnection {
public:
    // The settings hold over those that suit the server.
    explicit TBareConnection(const TServer& server, const QString& settings = {})
    {
        const TServerOptions& options = server.Options();
        // The extra settings come last, so a test can repeat a key such as PWD or Database to
        // replace the value given before it. The text is not const because ODBC takes a pointer to
        // mutable characters.
        QByteArray text = u"Driver=FreeTDS;TDS_Version=7.4;Server=%1;UID=%2;PWD=%3;Database=%4;%5"_s
                              .arg(server.Address(), options.User, options.Password, options.Database, settings)
                              .toUtf8();
        Handle.Check(SQLDriverConnect(Handle, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, nullptr, 0,
            nullptr, SQL_DRIVER_NOPROMPT));
    }

    // Declared before Handle, which is allocated from it. Destruction runs the other way round, as
    // an environment cannot be freed while it has connections.
    TBareHandle Environment{SQL_HANDLE_ENV, nullptr};
    TBareHandle Handle{SQL_HANDLE_DBC, Environment};
};

// Reads the first column of its result as integers.
class TBareStatement {
public:
    explicit TBareStatement(const TBareConnection& connection)
        : Handle(SQL_HANDLE_STMT, connection.Handle)
    {
    }

    // Takes its text by value to get a mutable buffer, and returns itself so that Next or Rest can
    // follow in the same expression.
    TBareStatement& Run(std::string sql)
    {
        Handle.Check(SQLExecDirect(Handle, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS));
        return *this;
    }

    std::optional<int> Next()
    {
        if (Handle.Check(SQLFetch(Handle)) == SQL_NO_DATA)
            return std::nullopt;
        int value = 0;
        Handle.Check(SQLGetData(Handle, 1, SQL_C_SLONG, &value, 0, nullptr));
        return value;
    }

    // Returns the rows that Next has not yet taken: after one Next on 256 rows, 255 are left. It
    // then steps through the remaining results, which raises errors that arrive late and leaves
    // the statement ready to run again.
    std::vector<int> Rest()
    {
        std::vector<int> values;
        while (const std::optional<int> value = Next())
            values.push_back(*value);
        while (Handle.Check(SQLMoreResults(Handle)) != SQL_NO_DATA) { }
        return values;
    }

    TBareHandle Handle;
};

} // namespace korvale::testdb
