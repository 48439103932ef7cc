// A hit of the dataset cache against the query that it saves, here on a server in the same process.

#include "Ratio.h"
#include "component/nvdatabase/cache/CacheDatasets.h"
#include "fixtures/BusinessDatabase.h"

#include <benchmark/benchmark.h>

namespace korvale::bench {
namespace {

constexpr QStringView SubjectQuery = u"select acName, acCode from tTK_SetSubj where acSubject = :cSubject";

class TSubjectCache : public TCacheDatasets {
public:
    // Asks for a cached copy first and runs the query only when there is none. If that refresh
    // fails as well, the caller gets a default-constructed copy.
    TCachedCopy Subject(const QString& key)
    {
        // The SQL is set only when PrepareCacheDataset returns true, the parameter on each call,
        // since the key may change from call to call while the query does not.
        if (PrepareCacheDataset(FSubjects, u"tTK_SetSubj"_s))
            FSubjects->SetSQL(SubjectQuery.toString());
        FSubjects->SetParam(u"cSubject"_s, key);
        TCachedCopy copy;
        if (!TryGetCachedCopy(*FSubjects, copy) && RefreshTable(*FSubjects, true, true))
            copy = GetCachedCopy(*FSubjects);
        return copy;
    }

private:
    QPointer<TnvDatasetCache> FSubjects;
};

struct TSubjects : fixtures::TBusinessDatabase {
    TSubjects()
        : TBusinessDatabase({.KeepRequests = false})
    {
        Server.RunScript(u"insert tTK_SetSubj (acSubject, acName, acCode) values ('A', 'Ana', '12345678')"_s);
    }
};

void QuerySubject(benchmark::State& state)
{
    TSubjects database;
    const auto query = database.NewDataset(SubjectQuery.toString());
    for ([[maybe_unused]] auto iteration : state) {
        query->SetParam(u"cSubject"_s, u"A"_s);
        query->Open();
        benchmark::DoNotOptimize(query->Fields()[0].AsString());
        query->Close();
    }
}

void CachedSubject(benchmark::State& state)
{
    const TSubjects database;
    TSubjectCache cache;
    // Fills the cache before the timing starts, so that the loop measures hits and not the first
    // query.
    cache.Subject(u"A"_s);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(cache.Subject(u"A"_s)->Fields()[0].AsString());
}

BENCHMARK(QuerySubject);
BENCHMARK(CachedSubject);
// Compared by the clock, because the server works on other threads, whose processor time is not
// counted. A query of 200 us asks for a hit of at most 10 us.
const TRatio Hit{"A query / a hit of the cache", {"QuerySubject", RealTime}, {"CachedSubject", RealTime}, AtLeast(20)};

} // namespace
} // namespace korvale::bench
