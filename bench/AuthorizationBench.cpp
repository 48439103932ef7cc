/*
 * Times a fixed number of permission checks in a small and in a large tree of functions, to show
 * that the cost of a check hardly depends on the size of the tree. The script fills the table, the
 * benchmark logs in and makes sure that the tree is there, and the ratio compares the two sizes.
 */
#include "Ratio.h"
#include "fixtures/Authorization.h"

#include <benchmark/benchmark.h>

namespace korvale::bench {
namespace {

/// Ten children to a node, so the larger tree is also the deeper one.
QString TreeScript(qint64 functions)
{
    // Row i hangs from row i / 10: row 9 is F100009 under APPL, row 10 is F100010 under F100001,
    // row 123 is under F100012.
    return u"delete tSV_Function where acName <> 'APPL';"
           "with n(i) as (select 1 union all select i + 1 from n where i < %1 - 1) "
           "insert tSV_Function (acName, acParent) select 'F' + cast(100000 + i as varchar), "
           "case when i < 10 then 'APPL' else 'F' + cast(100000 + i / 10 as varchar) end "
           "from n option (maxrecursion 0)"_s.arg(functions);
}

void CachedCheck(benchmark::State& state)
{
    fixtures::TAuthorizationDatabase database;
    database.Server.RunScript(TreeScript(state.range(0)));
    TnvAuthorizationCheck& service = fixtures::LogIn(fixtures::UserAna);

    constexpr int sample = 199;
    QStringList names;
    // Spreads the names evenly and ends on the last function: 200 gives F100001 to F100199, 20,000
    // gives F100100 to F119999.
    for (int i = 1; i <= sample; ++i)
        names << u"F%1"_s.arg(100000 + i * (state.range(0) - 1) / sample);
    if (service.CheckAuthPermission(names.last(), TnvAuthEntity::ateAuthorization) != TnvAuthPermission::atpDelete)
        state.SkipWithError("The tree was not loaded");
    service.ReadDBSettings();

    for ([[maybe_unused]] auto iteration : state) {
        for (const QString& name : std::as_const(names))
            benchmark::DoNotOptimize(service.Check(name, TnvAuthPermission::atpSelect));
    }
}
BENCHMARK(CachedCheck)->Arg(200)->Arg(20'000)->Iterations(1000);

const TRatio TreeSize{"Cached check, 20,000 functions / 200", {"CachedCheck/20000"}, {"CachedCheck/200"}, AtMost(2)};

} // namespace
} // namespace korvale::bench
