// Opening 200,000 rows of 10 columns, against a bare ODBC loop and Qt's own SQL classes on the same driver.
// The times are those of the calling thread, so the server, which runs on threads of its own, is not counted.
// Nor is the kernel's first mapping of the memory that the rows go into, which the other two, keeping no rows, never
// need: its price belongs to the machine, and under nested virtualisation it exceeds that of the whole bare loop.
// Run with --benchmark_repetitions=1 to count it.

#include "BareOdbc.h"
#include "Ratio.h"
#include "fixtures/TestDatabase.h"
#include "sqlserver/odbc/ConnectionString.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <limits>

namespace korvale::bench {
namespace {

constexpr int RowCount = 200'000;
constexpr int ColumnCount = 10;
/// A row as the server stores it: int, int, bigint, bit, float, money, datetime, and texts of 13, 20 and 2 * 20 bytes.
constexpr int RowBytes = 4 + 4 + 8 + 1 + 8 + 8 + 8 + 13 + 20 + 40;
constexpr QStringView Select = u"select * from tRow";

fixtures::TTestDatabase& Database()
{
    static const auto database = [] {
        auto filled = std::make_unique<fixtures::TTestDatabase>();
        filled->Server.RunScript(uR"(
create table tDigit (n int)
create table tRow (anQId int, anGroup int, anSerial bigint, anActive bit, anWeight float, anAmount money,
    adDate datetime, acKey char(13), acCode varchar(40), acName nvarchar(40))
GO
insert into tDigit values (0),(1),(2),(3),(4),(5),(6),(7),(8),(9)
insert into tRow
select n, n % 100, n * 1000, n % 2, n * 0.25, n * 0.01, dateadd(minute, n, '20200101'),
    '243000' + cast(1000000 + n as char(7)), 'Article code ' + cast(1000000 + n as char(7)),
    N'Račun številka' + cast(100000 + n as char(6))
from (select a.n * 100000 + b.n * 10000 + c.n * 1000 + d.n * 100 + e.n * 10 + f.n as n
    from tDigit a, tDigit b, tDigit c, tDigit d, tDigit e, tDigit f where a.n < 2) numbers
)"_s);
        filled->Connection.Connect();
        return filled;
    }();
    return *database;
}

double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void ExpectAllRows(benchmark::State& state, int rows)
{
    if (rows != RowCount)
        state.SkipWithError("not every row was read");
}

void OpenDataSet(benchmark::State& state)
{
    fixtures::TTestDatabase& database = Database();
    KeepFreedMemory();
    std::unique_ptr<TMSQuery> query;
    for ([[maybe_unused]] auto iteration : state)
        query = database.OpenQuery(Select.toString());
    ExpectAllRows(state, query->RecordCount());

    // The server shares the heap, so the rows are weighed by what closing gives back once it is idle.
    database.Connection.ExecSQL(u"select 1"_s);
    const double whileOpen = HeapInUse();
    query.reset();
    state.counters["memory"] = whileOpen - HeapInUse();
    state.counters["data"] = double{RowCount} * RowBytes;
}

void BareLoop(benchmark::State& state)
{
    constexpr std::array<SQLSMALLINT, ColumnCount> types{SQL_C_SLONG, SQL_C_SLONG, SQL_C_SBIGINT, SQL_C_BIT,
        SQL_C_DOUBLE, SQL_C_DOUBLE, SQL_C_TYPE_TIMESTAMP, SQL_C_WCHAR, SQL_C_WCHAR, SQL_C_WCHAR};
    const odbc::TSession session(LoginTo(Database().Server), Driver());
    for ([[maybe_unused]] auto iteration : state)
        ExpectAllRows(state, ReadBare(session, Select.toString(), types));
}

void QtSqlQuery(benchmark::State& state)
{
    int argumentCount = 0;
    const QCoreApplication application(argumentCount, nullptr); // Qt loads its drivers only under one.
    QSqlDatabase database = QSqlDatabase::addDatabase(u"QODBC"_s);
    database.setDatabaseName(odbc::ConnectionString(LoginTo(Database().Server), Driver()));
    if (!database.open())
        return state.SkipWithError(qPrintable(database.lastError().text()));
    for ([[maybe_unused]] auto iteration : state) {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        query.exec(Select.toString());
        int rows = 0;
        for (; query.next(); ++rows) {
            for (int column = 0; column < ColumnCount; ++column)
                benchmark::DoNotOptimize(query.value(column));
        }
        ExpectAllRows(state, rows);
    }
}

BENCHMARK(OpenDataSet)->Iterations(1);
BENCHMARK(BareLoop)->Iterations(1);
BENCHMARK(QtSqlQuery)->Iterations(1);

const TRatio AgainstOdbc{
    "Opening 200,000 rows / bare ODBC loop, CPU time, warm heap", {"OpenDataSet"}, {"BareLoop"}, AtMost(1.3)};
const TRatio AgainstQt{"Opening 200,000 rows / QSqlQuery, CPU time", {"OpenDataSet"}, {"QtSqlQuery"}, AtMost(1)};
const TRatio Memory{
    "Memory of 200,000 rows / size of their data", {"OpenDataSet", "memory"}, {"OpenDataSet", "data"}, AtMost(2)};

} // namespace
} // namespace korvale::bench
