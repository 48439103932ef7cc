// How long the event loop is held up while rows stream into the open popup of a lookup combo box. A pause is the
// processor time of one turn of the loop, painting included.

#include "Ratio.h"
#include "controls/base/Application.h"
#include "fixtures/LookupDatabase.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/globals/LookupGlobals.h"

#include <benchmark/benchmark.h>

namespace korvale::bench {
namespace {

constexpr auto Pause = "99th-percentile pause, us";

double ThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

std::vector<double> PausesWhileFetching(const TVoDataProvider& provider)
{
    std::vector<double> pauses;
    while (provider.GetIsFetching()) {
        const double start = ThreadMicroseconds();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        pauses.push_back(ThreadMicroseconds() - start);
    }
    return pauses;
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

    for ([[maybe_unused]] auto iteration : state) {
        combo.DropDown();
        std::vector<double> pauses = PausesWhileFetching(combo.Lookup().DataProvider());
        if (!combo.DroppedDown() || combo.Lookup().DataProvider().GetRecordCount() < rowCount)
            return state.SkipWithError("not every row arrived in the open popup");
        std::ranges::sort(pauses);
        state.counters[Pause] = pauses[(pauses.size() * 99 + 99) / 100 - 1]; // The nearest rank.
    }
}

BENCHMARK(StreamIntoPopup)->Arg(3'000)->Arg(300'000)->Iterations(1)->Unit(benchmark::kMillisecond);

const TRatio Streaming{"Event loop's pause, 300,000 rows streaming / 3,000", {"StreamIntoPopup/300000", Pause},
    {"StreamIntoPopup/3000", Pause}, AtMost(2)};

} // namespace
} // namespace korvale::bench
