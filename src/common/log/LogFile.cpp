/*
 * Appends log rows to an SQLite table, one transaction for each batch. TLogFile::Write opens a
 * TConnection when it holds none, and the connection binds the values of TLogRow::Values to one
 * prepared insert, row after row. SQLite's result codes travel as TSqliteFailure from Check up to
 * Write, which returns them as plain numbers. The connection is kept for the next batch only after
 * its commit.
 */
#include "common/log/LogFile.h"

#include "common/lib/Shell.h"
#include "platform/Handle.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace korvale {

namespace {

// SQLite takes auto_vacuum at once only while the database has no tables, so it stands before
// CREATE TABLE.
constexpr auto Schema = "PRAGMA auto_vacuum = 1;"
                        "CREATE TABLE IF NOT EXISTS Log (AnNo INTEGER PRIMARY KEY, "
                        "Cas DATETEXT DEFAULT CURRENT_TIMESTAMP, AppName TEXT,FormName TEXT,ControlName TEXT,"
                        "Sendername TEXT,ObjectName TEXT,Operation TEXT,ExceptObject TEXT,BuildNo INTEGER,"
                        "TickCount INTEGER,Error TEXT,SenderProp TEXT);";

// The columns stand in the order of TLogRow::Values, and a change to one needs the same change to
// the other. AnNo and Cas are left out, so SQLite numbers and dates the row itself.
constexpr auto Insertion = "insert into log (FormName, ControlName, SenderName, ObjectName, AppName, BuildNo, "
                           "TickCount, Operation, ExceptObject, Error, SenderProp) values (?,?,?,?,?,?,?,?,?,?,?)";

struct TSqliteFailure {
    int Code;
};

void Check(int code)
{
    // A finished insert reports SQLITE_DONE, not SQLITE_OK.
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw TSqliteFailure{code};
}

} // namespace

QStringList TLogRow::Values() const
{
    QStringList values{FormName, ControlName, SenderName, ObjectName, AppName, BuildNo, TickCount, Operation,
        ExceptObject, Error, SenderProp};
    // Insert binds text up to its first null character, so one inside a value would cut off the
    // rest.
    for (QString& value : values)
        value.remove(QChar());
    return values;
}

class TLogFile::TConnection {
public:
    TConnection(const QString& fileName, std::chrono::milliseconds busyTimeout)
    {
        sqlite3* database = nullptr;
        const int opened = sqlite3_open(fileName.toUtf8().constData(), &database);
        // SQLite usually gives a handle even when opening fails, so it gets its owner before the
        // check can throw.
        FDatabase.reset(database);
        Check(opened);
        Check(sqlite3_busy_timeout(database, static_cast<int>(busyTimeout.count())));
        Execute(Schema);

        sqlite3_stmt* insertion = nullptr;
        Check(sqlite3_prepare_v2(database, Insertion, -1, &insertion, nullptr));
        FInsertion.reset(insertion);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(FDatabase.get(), sql, nullptr, nullptr, nullptr)); }

    void Insert(const TLogRow& row)
    {
        int parameter = 0;
        for (const QString& value : row.Values()) {
            const QByteArray text = value.toUtf8();
            // SQLite numbers parameters from 1, so FormName goes to 1 and SenderProp to 11. A null
            // pointer binds NULL, and SQLITE_TRANSIENT makes SQLite copy the text, which ends with
            // this pass of the loop.
            Check(sqlite3_bind_text(
                FInsertion.get(), ++parameter, text.isEmpty() ? nullptr : text.constData(), -1, SQLITE_TRANSIENT));
        }
        Check(sqlite3_step(FInsertion.get()));
        // The statement must be reset before the next row can be bound.
        Check(sqlite3_reset(FInsertion.get()));
    }

private:
    THandle<sqlite3, sqlite3_close> FDatabase;
    // Declared after FDatabase and so finalized before it, because sqlite3_close refuses a
    // database that still has statements.
    THandle<sqlite3_stmt, sqlite3_finalize> FInsertion;
};

TLogFile::TLogFile(QString fileName, std::chrono::milliseconds busyTimeout)
    : FFileName(std::move(fileName))
    , FBusyTimeout(busyTimeout)
{
}

TLogFile::~TLogFile() = default;

int TLogFile::Write(const std::vector<TLogRow>& rows)
try {
    if (!FConnection) {
        const QFileInfo file(FFileName);
        if (!TnvShell::CanWriteToFolder(file.absolutePath()))
            return SQLITE_CANTOPEN;
        FConnection = std::make_unique<TConnection>(file.absoluteFilePath(), FBusyTimeout);
    }

    // Whatever fails from here on closes the connection, which rolls the batch back and gives up every lock.
    auto connection = std::move(FConnection);
    // With no rows the transaction does nothing, but the connection has by then created the file
    // and its table.
    connection->Execute("BEGIN DEFERRED");
    for (const TLogRow& row : rows)
        connection->Insert(row);
    connection->Execute("COMMIT TRANSACTION");
    FConnection = std::move(connection);
    return SQLITE_OK;
} catch (const TSqliteFailure& failure) {
    return failure.Code;
}

} // namespace korvale
