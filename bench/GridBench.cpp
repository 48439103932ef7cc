/*
 * Checks that the time to show a grid and scroll through it hardly grows with the number of rows.
 * A table in memory is filled once for each size, and each pass then builds a new grid on it,
 * moves through it by keys and scroll bar, and confirms that the last record was reached.
 */
#include "Ratio.h"
#include "controls/base/Application.h"
#include "controls/grids/Grid.h"
#include "dataset/MemoryTable.h"
#include "platform/Literals.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace korvale::bench {
namespace {

void Fill(TMemoryTable& table, int count)
{
    table.FieldDefs().Add(u"anQId"_s, TFieldType::ftInteger);
    table.FieldDefs().Add(u"acName"_s, TFieldType::ftWideString, 40);
    table.FieldDefs().Add(u"anPrice"_s, TFieldType::ftFloat);
    table.Open();
    for (int row = 1; row <= count; ++row)
        table.AddRow({row, u"Artikel %1"_s.arg(row), row / 4.0});
}

void Press(QWidget& view, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // sendEvent delivers the key at once and leaves the event with its sender, so it may live on
    // the stack. The repainting that it asks for waits in the queue until processEvents.
    QCoreApplication::sendEvent(&view, &press);
    QCoreApplication::processEvents();
}

// Opens a grid, pages down, drags the scroll bar through all the rows and goes to the last; every step is painted.
void ShowAndScrollGrid(benchmark::State& state)
{
    constexpr int steps = 20;
    // Qt reads the platform when the application object is built, so this has to come before
    // EnsureApplication.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EnsureApplication();
    TMemoryTable table;
    Fill(table, int(state.range()));
    TDataSource source;
    source.SetDataSet(&table);
    for ([[maybe_unused]] auto iteration : state) {
        // The previous pass left the table on its last record.
        table.First();
        TnvcxGrid grid;
        auto& view = grid.CreateView<TnvcxGridDBTableView>();
        view.DataController().SetDataSource(&source);
        view.DataController().CreateAllColumns();
        grid.resize(800, 600);
        grid.show();
        for (int step = 1; step <= steps; ++step)
            Press(view, Qt::Key_PageDown);
        for (int step = 1; step <= steps; ++step) {
            // The division drops the remainder: a maximum of 299,990 gives steps of 14,999 and
            // ends at 299,980. The End key below covers the rest.
            view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / steps * step);
            QCoreApplication::processEvents();
        }
        Press(view, Qt::Key_End, Qt::ControlModifier);
        if (table.RecNo() != state.range())
            state.SkipWithError("The grid did not reach the last row");
    }
}

BENCHMARK(ShowAndScrollGrid)->Arg(3'000)->Arg(300'000)->Unit(benchmark::kMillisecond);
const TRatio Growth{"Showing and scrolling a grid, 300,000 rows / 3,000", {"ShowAndScrollGrid/300000"},
    {"ShowAndScrollGrid/3000"}, AtMost(2)};

} // namespace
} // namespace korvale::bench
