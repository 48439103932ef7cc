// How long the event loop is held up while rows stream into the open popup of a lookup combo box. A pause is the
// processor time of one turn of the loop, painting included. A short list streams in within a few dozen turns, too
// few for a percentile, so each list is opened again and again and the turns of all its openings are pooled.

#include "Ratio.h"
#include "controls/base/Application.h"
#include "fixtures/LookupDatabase.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/globals/LookupGlobals.h"

#include <benchmark/benchmark.h>

namespace korvale::bench {
namespace {

constexpr auto Pause = "99th-percentile pause, us";
constexpr size_t PooledTurns = 5'000;

double ThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void AddPausesWhileFetching(const TVoDataProvider& provider, std::vector<double>& pauses)
{
    while (provider.GetIsFetching()) {
        const double start = ThreadMicroseconds();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        pauses.push_back(ThreadMicroseconds() - start);
    }
}

/// By the nearest rank.
double Percentile(const std::vector<double>& sorted, size_t percent)
{
    return sorted[(sorted.size() * percent + 99) / 100 - 1];
}

void StreamIntoPopup(benchmark::State& state)
{
    const int rowCount = static_cast<int>(state.range(0));
    fixtures::TLookupDatabase database;
    database.AddItems(rowCount);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}); // What that platform lacks.
    int argumentCount = 0;
    const TApplication application(argumentCount, nullptr);
    SetLookupConnectionPool(fixtures::NewLookupPool(database.Server));

    TVoLookupComboBox combo;
    combo.Lookup().SetDataSource(u"Items"_s);
    combo.Properties().PopupSysPanelStyle = true;
    combo.MaxRecordFetch = 2 * rowCount;
    combo.show();
    combo.setFocus();
    while (!combo.Focused())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    const TVoDataProvider& provider = combo.Lookup().DataProvider();
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double> pauses;
        while (pauses.size() < PooledTurns) {
            combo.DropDown();
            if (!provider.GetIsFetching())
                return state.SkipWithError("no rows were left to stream in");
            AddPausesWhileFetching(provider, pauses);
            if (!combo.DroppedDown() || provider.GetRecordCount() < rowCount)
                return state.SkipWithError("not every row arrived in the open popup");
            combo.CloseUp(TCloseUpReason::crCancel);
            QCoreApplication::processEvents();
        }
        std::ranges::sort(pauses);
        state.counters[Pause] = Percentile(pauses, 99);
    }
}

BENCHMARK(StreamIntoPopup)->Arg(3'000)->Arg(300'000)->Iterations(1)->Unit(benchmark::kMillisecond);

const TRatio Streaming{"Event loop's pause, 300,000 rows streaming / 3,000", {"StreamIntoPopup/300000", Pause},
    {"StreamIntoPopup/3000", Pause}, AtMost(2)};

} // namespace
} // namespace korvale::bench
