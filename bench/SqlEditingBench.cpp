#include "Ratio.h"
#include "common/sql/SQL.h"
#include "platform/Literals.h"

#include <benchmark/benchmark.h>

namespace korvale::bench {
namespace {

// Every operation on texts that would make a parser that looks back or ahead quadratic.
void EditHostileSql(benchmark::State& state)
{
    KeepFreedMemory();
    QStringList statements;
    for (const QString& piece :
        {u"("_s, u"(select "_s, u"/*"_s, u"a."_s, u"not ("_s, u"case "_s, u"a = 1 or "_s, u"a, "_s})
        statements.append(u"select a from t where "_s + piece.repeated(state.range()) + u"x = 1"_s);
    for ([[maybe_unused]] auto iteration : state) {
        for (QString& sql : statements) {
            benchmark::DoNotOptimize(TnvSQL::AddWhere(sql, sql));
            benchmark::DoNotOptimize(TnvSQL::AddFieldsToSelect(sql, sql, false, false));
            benchmark::DoNotOptimize(TnvSQL::LimitResultRowsTo(sql, 1, false));
            benchmark::DoNotOptimize(TnvSQL::ReplaceWhereCriterion(sql, u"x"_s, {}, false));
        }
    }
}

BENCHMARK(EditHostileSql)->Arg(2'000)->Arg(20'000);
const TRatio Growth{"Editing hostile SQL, 10 times the length, warm heap", {"EditHostileSql/20000"},
    {"EditHostileSql/2000"}, AtMost(20)};

} // namespace
} // namespace korvale::bench
