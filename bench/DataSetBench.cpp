// Going to a record number must cost the same in a large dataset as in a small one.

#include "Ratio.h"
#include "dataset/MemoryTable.h"
#include "platform/Literals.h"

#include <benchmark/benchmark.h>

namespace korvale::bench {
namespace {

void GoToRecord(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range());
    TMemoryTable table;
    table.FieldDefs().Add(u"Id"_s, TFieldType::ftInteger);
    table.Open();
    for (int id = 1; id <= count; ++id)
        table.AddRow({id});

    int recNo = 0;
    for ([[maybe_unused]] auto iteration : state) {
        recNo = (recNo + 7919) % count;
        table.SetRecNo(recNo + 1);
        benchmark::DoNotOptimize(table.Fields()[0].AsInteger());
    }
}

// A step costs about 100 ns, so a neighbour on the machine's caches shows in a few repetitions.
BENCHMARK(GoToRecord)->Arg(200)->Arg(200'000)->Repetitions(20);
const TRatio GoTo{
    "Going to a record among 200,000 / among 200", {"GoToRecord/200000"}, {"GoToRecord/200"}, AtMost(1.5)};

} // namespace
} // namespace korvale::bench
