// A lookup over 300,000 rows with the row limit raised. The times are the clock's, since three threads share the work:
// the caller's, the fetch thread and the server's.

#include "BareOdbc.h"
#include "Ratio.h"
#include "dataaccess/provider/DataProvider.h"
#include "dataaccess/query/LookupQuery.h"
#include "fixtures/LookupDatabase.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <array>

namespace korvale::bench {
namespace {

constexpr int Many = 300'000;
constexpr int Few = 3'000;
/// The fixture has some rows of its own.
constexpr int SampleRows = 8;

// Adds the rows that the fixture lacks, 299,992 for 300,000, so that the benchmarks can check
// their counts against Few and Many directly.
std::unique_ptr<fixtures::TLookupDatabase> NewDatabase(int rowCount)
{
    auto database = std::make_unique<fixtures::TLookupDatabase>();
    database->AddItems(rowCount - SampleRows);
    // A connection is taken from the pool and released here, outside any timed loop.
    database->Pool->AcquireConnection()->Release(false);
    return database;
}

// The first call builds both databases, whichever is asked for, and later calls share them. It
// therefore belongs before a timed loop. Any count other than Few gets the large one.
fixtures::TLookupDatabase& Database(int rowCount)
{
    static const auto small = NewDatabase(Few);
    static const auto large = NewDatabase(Many);
    return rowCount == Few ? *small : *large;
}

/// Every row, in the order of the primary key, which the server need not sort for.
TVoDataProviderOpenParams Request(int rowCount)
{
    TVoDataProviderOpenParams request = Database(rowCount).Request();
    request.DataSourceInfo.SearchFields = u"acCode"_s;
    request.LookupHandle = [](int, int) {};
    // Without this the request would keep its own row limit, and the checks for the full number of
    // rows would not hold.
    request.SetMaxRecordFetch(rowCount);
    return request;
}

double Seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Opens the lookup and runs the event loop until the last row is in. The thread's processor time
// is noted at each progress report that has rows, which gives a cost for any stretch of pages.
void FetchAll(benchmark::State& state)
{
    // QCoreApplication keeps a reference to the count, so the variable has to outlive it.
    int argumentCount = 0;
    const QCoreApplication application(argumentCount, nullptr);
    const TVoDataProviderOpenParams request = Request(Many);
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double> cpuAtPage;
        TVoDataProvider provider;
        provider.OnProgress = [&](qint64, int current, int, bool) {
            if (current > 0)
                cpuAtPage.push_back(Seconds(CLOCK_THREAD_CPUTIME_ID));
        };
        provider.Open(request);
        // Sleeps until there is an event, so waiting for the other threads adds no processor time
        // to the caller's figures.
        while (provider.GetIsFetching())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (provider.GetRecordCount() != Many)
            return state.SkipWithError("not every row arrived");

        // With 100 reports the quarter is 25: the first figure is report 25 less report 0, the
        // last is report 99 less report 74. Both span 25 pages, so they can be compared directly.
        const size_t quarter = cpuAtPage.size() / 4;
        state.counters["first pages"] = cpuAtPage[quarter] - cpuAtPage.front();
        state.counters["last pages"] = cpuAtPage.back() - cpuAtPage[cpuAtPage.size() - 1 - quarter];
    }
}

void BareLoop(benchmark::State& state)
{
    // One type for each column of the lookup query, in its order, since ReadBare binds by
    // position.
    constexpr std::array<SQLSMALLINT, 6> types{
        SQL_C_SLONG, SQL_C_WCHAR, SQL_C_WCHAR, SQL_C_DOUBLE, SQL_C_TYPE_TIMESTAMP, SQL_C_BIT};
    // The SQL comes from the same request as in FetchAll, so both read the same rows in the same
    // order.
    const QString sql = BuildLookupQuery(Request(Many)).SQL;
    const odbc::TSession session(LoginTo(Database(Many).Server), Driver());
    for ([[maybe_unused]] auto iteration : state) {
        if (ReadBare(session, sql, types) != Many)
            state.SkipWithError("not every row was read");
    }
}

/// From the end of the count until the open returns, the quickest of twenty: it is a tenth of a millisecond.
void FirstRows(benchmark::State& state)
{
    const TVoDataProviderOpenParams request = Request(static_cast<int>(state.range()));
    double quickest = std::numeric_limits<double>::max();
    for ([[maybe_unused]] auto iteration : state) {
        double counted = 0;
        TVoDataProvider provider;
        // A report with no rows yet marks the end of the count. The clock is the monotonic one, as
        // part of the wait is spent on other threads.
        provider.OnProgress = [&](qint64, int current, int, bool) {
            if (current == 0)
                counted = Seconds(CLOCK_MONOTONIC);
        };
        provider.Open(request);
        // Taken as soon as Open returns; destroying the provider, which happens at the end of the
        // pass, is not included.
        quickest = std::min(quickest, Seconds(CLOCK_MONOTONIC) - counted);
    }
    state.counters["wait"] = quickest;
}

BENCHMARK(FetchAll)->Iterations(1);
BENCHMARK(BareLoop)->Iterations(1);
// The number of iterations is fixed for both sizes, so each minimum is drawn from equally many
// openings.
BENCHMARK(FirstRows)->Arg(Few)->Arg(Many)->Iterations(20);

const TRatio AgainstOdbc{
    "Lookup of 300,000 rows / bare ODBC loop", {"FetchAll", RealTime}, {"BareLoop", RealTime}, AtMost(1.5)};
// If adding a page became dearer with the rows already held, the last quarter would cost more than
// the first.
const TRatio PerPage{"Caller's CPU time for the last pages / for the first", {"FetchAll", "last pages"},
    {"FetchAll", "first pages"}, AtMost(1.25)};
const TRatio FirstWait{
    "First rows of 300,000 / of 3,000", {"FirstRows/300000", "wait"}, {"FirstRows/3000", "wait"}, AtMost(1.5)};

} // namespace
} // namespace korvale::bench
