#include "Ratio.h"
#include "common/sql/Criterion.h"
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

// "acKind = 'a' AND (acKey = '0' OR acKey = '1' OR ...)": a key's alternatives beside another criterion, each of
// which goes with the OR after it, and the last with the parentheses and the AND before them.
QString Alternatives(qsizetype count)
{
    QStringList keys;
    for (qsizetype key = 0; key < count; ++key)
        keys << u"acKey = '%1'"_s.arg(key);
    return u"acKind = 'a' AND ("_s + keys.join(u" OR "_s) + u')';
}

// "isnull(d, i) = 1 AND d = i AND ...": criteria that go, each after a mention of the field that stays.
QString Pairs(qsizetype count)
{
    return QStringList(count / 2, u"isnull(d, i) = 1 AND d = i"_s).join(u" AND "_s);
}

void TakeCriteriaOut(benchmark::State& state, const QString& condition, QStringView field)
{
    KeepFreedMemory();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(WithoutCriteria(condition, field));
}

void TakeAlternativesOut(benchmark::State& state)
{
    TakeCriteriaOut(state, Alternatives(state.range()), u"acKey");
}

void TakePairsOut(benchmark::State& state)
{
    TakeCriteriaOut(state, Pairs(state.range()), u"d");
}

BENCHMARK(TakeAlternativesOut)->Arg(200)->Arg(3'200);
BENCHMARK(TakePairsOut)->Arg(200)->Arg(3'200);
const TRatio AlternativesOut{"Taking a key's 3,200 alternatives out / 200, warm heap", {"TakeAlternativesOut/3200"},
    {"TakeAlternativesOut/200"}, AtMost(24)};
const TRatio PairsOut{"Taking 1,600 criteria from beside isnull / 100, warm heap", {"TakePairsOut/3200"},
    {"TakePairsOut/200"}, AtMost(24)};

} // namespace
} // namespace korvale::bench
