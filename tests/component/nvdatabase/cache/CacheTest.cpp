/*
 * Exercises a cache that keeps copies of query results by their parameter values and has to drop
 * them once the data may have changed. A lookup through TItemCache sets the parameter, asks for a
 * reusable copy and otherwise reads the table and makes a new one. Copies go out of use through
 * age, suspension, trimming, writes through another copy, or a change log on the server that
 * lookups poll. Time comes from a manual clock, so expiry and polling follow the test's steps. The
 * threaded tests use the same cache from workers, through a pool that hands caches out by class.
 */
#include "component/nvdatabase/cache/CacheDatasetsThreadPool.h"
#include "component/nvdatabase/threads/ThreadBase.h"
#include "fixtures/BusinessDatabase.h"
#include "fixtures/ManualClock.h"
#include "platform/Variant.h"

#include <gmock/gmock.h>

#include <latch>

namespace korvale {
namespace {

using namespace std::chrono_literals;
using enum TCacheState;
using testing::IsEmpty;
using testing::SizeIs;

class TItemCache : public TCacheDatasets {
public:
    // The texts below are copied into the dataset only when PrepareCacheDataset returns true, so a
    // test sets them before its first lookup. Asking for another database replaces the dataset,
    // and references to the old one become invalid.
    TnvDatasetCache& Query(TnvDatabase* database = nullptr)
    {
        if (PrepareCacheDataset(FItems, CheckTable, database)) {
            FItems->SetSQL(Sql);
            FItems->SetKeyFields(KeyField);
            FItems->SetUpdatingTable(UpdatingTable);
        }
        return *FItems;
    }

    TCachedCopy Items(const QVariant& group)
    {
        TnvDatasetCache& query = Query();
        // The value has to be set before the lookup, as the copies are told apart by it.
        query.Params()[0].SetValue(group);
        TCachedCopy copy;
        if (TryGetCachedCopy(query, copy))
            return copy;
        // The result is not checked: after a failed read the next line still returns a copy, but
        // an empty one that is not reused.
        RefreshTable(query, true, true);
        return GetCachedCopy(query, KeyField);
    }

    // The groups nest: value 1 gives the row b, 2 gives a and b, and 3 or more gives all three.
    // For 1 to 3 the row count therefore equals the value, which the tests use to recognize a
    // right answer.
    QString Sql = u"select * from tItem where anGroup <= :nGroup"_s;
    // A change to either table makes the copies stale.
    QString CheckTable = u"tItem,tAlso"_s;
    QString UpdatingTable = u"tItem"_s;
    QString KeyField = u"acKey"_s;

private:
    // Becomes null by itself when the dataset is destroyed.
    QPointer<TnvDatasetCache> FItems;
};

// Adds nothing but a class of its own, for tests in which the class of a cache matters.
class TOtherCache : public TItemCache { };

// Runs the given function as the body of a thread. What the function captures by reference must
// live until the thread has ended.
class TTask : public TnvThreadBase {
public:
    explicit TTask(std::function<void()> work)
        : TnvThreadBase(5)
        , FWork(std::move(work))
    {
    }

private:
    void Execute() override { FWork(); }

    std::function<void()> FWork;
};

class Cache : public fixtures::TBusinessDatabaseTest {
protected:
    Cache()
    {
        Server.RunScript(u"create table tItem (acKey varchar(9) primary key, anGroup int, acData varbinary(max), "
                         "anUserChg int, adTimeIns datetime, anQId int identity) "
                         "insert tItem (acKey, anGroup) values ('b', 1), ('a', 2), ('c', 3)"_s);
        TCacheDatasets::Initialize();
    }
    // Runs before the members are destroyed, so the cache system is shut down while Items and
    // Clock still exist.
    ~Cache() override { TCacheDatasets::Finalize(); }

    /// A change that no poll of the test is too late for.
    void ReportChange(const QString& table)
    {
        Server.RunScript(u"insert tSV_TableChgLog values ('%1', dateadd(day, 1, getdate()))"_s.arg(table));
    }

    // Gives one entry for each poll sent to the server: how many seconds back it asked for, taken
    // from the last argument but one. The length of the list thus shows how often was polled.
    QStringList SecondsPolled() const
    {
        QStringList seconds;
        for (const testdb::TRequest& request : Server.Requests(u"pSV_TableChgLogChk"_s))
            seconds << testdb::ValueText(request.Arguments[request.Arguments.size() - 2].Value);
        return seconds;
    }

    // Post is what sends the change to the server, so errors of the write surface here.
    static void Change(TDataSet& copy, const QString& field, const QVariant& value)
    {
        copy.Edit();
        copy.FieldByName(field).SetValue(value);
        copy.Post();
    }

    fixtures::TManualClock Clock;
    TItemCache Items;
};

using CacheThreaded = Cache;

TEST_F(Cache, AHitCostsNoRoundTripAndOtherValuesGetOtherCopies)
{
    const TCachedCopy two = Items.Items(2);
    EXPECT_EQ(two->RecordCount(), 2);
    EXPECT_EQ(Items.Items(1)->RecordCount(), 1);
    two->Last();

    Server.ClearRequests();
    // The text 2 finds the copy made for the number 2. The copy also comes back on its first row,
    // although it was left on the last.
    EXPECT_EQ(Items.Items(u"2"_s), two);
    EXPECT_THAT(Server.Requests(), IsEmpty());
    EXPECT_EQ(two->FieldByName(u"acKey"_s).AsString(), u"a"_s);
    // Two reads for two values, and one visit for the single hit.
    EXPECT_EQ(Items.Query().Queries(), 2);
    EXPECT_EQ(Items.Query().Visits(), 1);
}

TEST_F(Cache, NullIsNotTheEmptyText)
{
    // The server answers the two values differently, so a shared copy would give one of them the
    // wrong row.
    Items.Sql = u"select isnull(:cText, 'none') acKey"_s;
    EXPECT_EQ(Items.Items(u""_s)->Fields()[0].AsString(), QString());
    EXPECT_EQ(Items.Items(Null())->Fields()[0].AsString(), u"none"_s);
}

TEST_F(Cache, ACopyLivesForAnHourAfterItsLastVisit)
{
    const TCachedCopy copy = Items.Items(1);
    for (int visit = 0; visit < 2; ++visit) {
        // Exactly an hour is still within the limit, and each visit starts the hour anew, so the
        // copy is valid after 7200 seconds. One second more without a visit ends it.
        Clock.Advance(3600s);
        EXPECT_EQ(Items.Items(1), copy);
    }
    Clock.Advance(3601s);
    EXPECT_EQ(copy->CacheState(), cstExpired);
    EXPECT_NE(Items.Items(1), copy);
    TCacheDatasets::RemovesCacheExpired();
    EXPECT_THAT(Items.Query().Copies(), SizeIs(1));
}

TEST_F(Cache, NothingIsReusedWhileSuspended)
{
    // A resume without a suspend before it is not saved up: the suspension below still takes
    // effect.
    Items.CacheResume();
    const TCachedCopy before = Items.Items(1);
    TCacheDatasets::CacheSuspends();
    Items.CacheSuspend();
    EXPECT_EQ(before->CacheState(), cstTrash);
    // Lifts the general suspension only. The cache's own one remains, so two equal lookups still
    // give two copies.
    TCacheDatasets::CacheResumes();
    const TCachedCopy during = Items.Items(1);
    EXPECT_NE(Items.Items(1), during);

    Items.CacheResume();
    const TCachedCopy after = Items.Items(1);
    // A copy made during the suspension does not come into use afterwards.
    EXPECT_EQ(during->CacheState(), cstTrash);
    EXPECT_EQ(Items.Items(1), after);
}

TEST_F(Cache, TrimmingDropsTheOldestButSparesWhatIsHeld)
{
    const TCachedCopy held = Items.Items(1);
    // Watched by a weak pointer, since a shared one would count as holding the copy.
    const std::weak_ptr<TVirtualTableCache> second = Items.Items(2);
    for (int group = 3; group <= 51; ++group)
        Items.Items(group);
    // With 51 copies the second is still there. The 52nd starts a trim back to 50, in which the
    // second goes as the oldest that nobody holds, while the older first one stays.
    EXPECT_FALSE(second.expired());
    Items.Items(52);
    EXPECT_TRUE(second.expired());
    EXPECT_THAT(Items.Query().Copies(), SizeIs(50));

    // Takes out even the held copy. Its holder can go on reading the rows but can no longer write
    // through it.
    TCacheDatasets::RemovesCache();
    EXPECT_EQ(held->FieldByName(u"acKey"_s).AsString(), u"b"_s);
    EXPECT_EQ(held->CacheState(), cstTrash);
    EXPECT_THROW(held->Delete(), EDatabaseError);
}

TEST_F(Cache, RowsAreNeverFiledUnderValuesThatDidNotGiveThem)
{
    const TCachedCopy one = Items.Items(1);
    // The dataset now has the parameter 2 but still the rows of 1. A copy made in this state must
    // not carry them, so it comes out empty and invalid.
    Items.Query().Params()[0].SetValue(2);
    const TCachedCopy ofOtherValues = Items.GetCachedCopy(Items.Query());
    ASSERT_NE(ofOtherValues, nullptr);
    EXPECT_TRUE(ofOtherValues->IsEmpty());
    EXPECT_TRUE(ofOtherValues->FieldByName(u"acKey"_s).IsNull());

    Server.Fail({u"tItem"_s, 0, 2}, 50000, u"Not now"_s);
    const TCachedCopy unread = Items.Items(2);
    ASSERT_NE(unread, nullptr);
    EXPECT_TRUE(unread->IsEmpty());
    EXPECT_EQ(TVirtualTableCache::Create(Items.Query())->CacheState(), cstInvalid);

    for (const TCachedCopy& empty : {ofOtherValues, unread}) {
        EXPECT_FALSE(empty->IsReusable());
        EXPECT_EQ(empty->CacheState(), cstInvalid);
    }
    // Neither of the empty copies was kept for the value 2, so it is read anew, and the copy for 1
    // is untouched.
    EXPECT_EQ(Items.Items(2)->RecordCount(), 2);
    EXPECT_EQ(Items.Items(1), one);
}

TEST_F(Cache, RowsReadBeforeAChangeAreNotKept)
{
    Items.Query().Params()[0].SetValue(1);
    ASSERT_TRUE(TCacheDatasets::RefreshTable(Items.Query(), true, true));
    // The change is reported between the read and the copy, so the copy is trash from the start.
    // Table names match regardless of case, and the caller names the separator.
    TCacheDatasets::RemovesCacheForTables(u"x;TITEM"_s, u';');
    EXPECT_EQ(Items.GetCachedCopy(Items.Query())->CacheState(), cstTrash);
}

TEST_F(Cache, RowsReadWithinATransactionAreNotHandedOutAgain)
{
    Database.StartTransact();
    ASSERT_TRUE(Database.InTransaction());
    Database.ExecSQLNoParam(u"insert tItem (acKey, anGroup) values ('d', 1)"_s);
    // Contains b and the uncommitted d. If it were reused after the rollback, it would show a row
    // that does not exist.
    const TCachedCopy within = Items.Items(1);
    EXPECT_EQ(within->RecordCount(), 2);
    EXPECT_FALSE(within->IsReusable());
    Database.RollBack();

    const TCachedCopy after = Items.Items(1);
    EXPECT_EQ(after->RecordCount(), 1);
    EXPECT_EQ(Items.Items(1), after);
}

TEST_F(Cache, ACopyThatWritesWithinATransactionIsNotHandedOutAgain)
{
    // With no tables to check, changes elsewhere do not trash copies by table name, which leaves
    // the effect of the write itself to be seen.
    Items.CheckTable.clear();
    const TCachedCopy before = Items.Items(3);
    Database.StartTransact();
    // Sets the first row, a, from 2 to 7. The rollback undoes this on the server but not in the
    // copy, so the copy has to be given up.
    Change(*Items.Items(3), u"anGroup"_s, 7);
    EXPECT_EQ(before->CacheState(), cstTrash);
    Database.RollBack();

    const TCachedCopy after = Items.Items(3);
    ASSERT_TRUE(after->Locate(u"acKey"_s, u"a"_s));
    EXPECT_EQ(after->FieldByName(u"anGroup"_s).AsInteger(), 2);
}

TEST_F(Cache, ThePollTrashesTheCopiesOfChangedTablesExceptAUsers)
{
    TItemCache unrelated, perUser;
    unrelated.CheckTable = u"tElse"_s;
    // The parameter named nUserId is what exempts these copies, although their tables are the
    // changed ones.
    perUser.Sql = u"select * from tItem where anGroup = :nUserId"_s;
    const TCachedCopy stale = Items.Items(1), kept = unrelated.Items(1), users = perUser.Items(1);
    ReportChange(u"tOther"_s);
    ReportChange(u"TALSO"_s);

    // After 5 seconds the lookup does not poll yet. At 7 seconds one poll is made and serves all
    // three caches.
    Clock.Advance(5s);
    EXPECT_EQ(Items.Items(1), stale);
    Clock.Advance(2s);
    EXPECT_NE(Items.Items(1), stale);
    EXPECT_EQ(unrelated.Items(1), kept);
    EXPECT_EQ(perUser.Items(1), users);
    EXPECT_EQ(SecondsPolled(), QStringList{u"7"_s});
}

TEST_F(Cache, AFailedPollLosesNoChangeAndIsNotRepeatedAtOnce)
{
    const TCachedCopy copy = Items.Items(1);
    ReportChange(u"tItem"_s);
    Server.Fail({u"pSV_TableChgLogChk"_s}, 50000, u"Not now"_s);
    Clock.Advance(6s);
    EXPECT_EQ(Items.Items(1), copy);
    // The second lookup at the same moment finds the poll already tried and does not send another.
    EXPECT_EQ(Items.Items(1), copy);
    // The failed poll did not count as a starting point, so the next one asks for the full 12
    // seconds and still finds the change.
    Clock.Advance(6s);
    EXPECT_NE(Items.Items(1), copy);
    EXPECT_EQ(SecondsPolled(), (QStringList{u"6"_s, u"12"_s}));
}

TEST_F(Cache, NoChangeFallsBetweenTwoPolls)
{
    const TCachedCopy copy = Items.Items(1);
    Clock.Advance(6s);
    EXPECT_EQ(Items.Items(1), copy);
    Clock.Advance(300ms);
    Server.RunScript(u"insert tSV_TableChgLog values ('tItem', getdate())"_s);
    // The last poll was at 6 s, the change came at 6.3 s and it is now 11.4 s. The 5.4 seconds are
    // rounded up to 6; asking for 5 would reach back only to 6.4 s and miss the change.
    Clock.Advance(5100ms);
    EXPECT_NE(Items.Items(1), copy);
    EXPECT_EQ(SecondsPolled(), (QStringList{u"6"_s, u"6"_s}));
}

TEST_F(Cache, TheStatementsAreBuiltFromTheFields)
{
    // Field names to ignore match regardless of case. The identity column is left out without
    // being named.
    Items.Query().SetIgnoreFields(u"ACDATA"_s);
    Items.Items(1);
    const TnvDatasetCache& query = Items.Query();
    EXPECT_EQ(query.SQLRefresh(), u"select acKey,anGroup,anUserChg,adTimeIns from tItem where acKey=:acKey"_s);
    EXPECT_EQ(query.SQLInsert(),
        u"insert into tItem(acKey,anGroup,anUserChg,adTimeIns) values(:acKey,:anGroup,0,GetDate())"_s);
    // The row is found by the key it had before the edit, so the key itself can change. The time
    // of insertion, set by the server on insert, is only passed on here.
    EXPECT_EQ(query.SQLUpdate(),
        u"update tItem set acKey=:acKey,anGroup=:anGroup,anUserChg=0,adTimeIns=:adTimeIns where acKey=:OLD_acKey"_s);
    EXPECT_EQ(query.SQLDelete(), u"delete from tItem where acKey=:acKey"_s);
}

TEST_F(Cache, ColumnsWhoseNamesTheServerReservesAreWrittenInBrackets)
{
    Server.RunScript(
        u"create table tKeyed ([Key] varchar(9) primary key, [Order] int) insert tKeyed values ('a', 1)"_s);
    TOtherCache keyed;
    keyed.Sql = u"select * from tKeyed where [Order] <= :nGroup"_s;
    keyed.CheckTable = keyed.UpdatingTable = u"tKeyed"_s;
    // The field is named without brackets; they are added where the statements are built.
    keyed.KeyField = u"Key"_s;
    Change(*keyed.Items(5), u"Order"_s, 2);
    EXPECT_EQ(Stored(u"select [Key], [Order] from tKeyed"_s), u"a,2"_s);
    keyed.Items(5)->Delete();
    EXPECT_EQ(Stored(u"select count(*) from tKeyed"_s), u"0"_s);
}

TEST_F(Cache, ACopyIsWrittenByItsOldKeyWithOrWithoutBuiltStatements)
{
    // The second round leaves the updating table empty, so the write has to work without the built
    // statements.
    for (const QString& updatingTable : {u"tItem"_s, QString()}) {
        TOtherCache writer;
        writer.UpdatingTable = updatingTable;
        const TCachedCopy dependent = Items.Items(1);
        const TCachedCopy copy = writer.Items(1);
        Change(*copy, u"acKey"_s, u"z"_s);
        EXPECT_EQ(Stored(u"select acKey from tItem order by 1"_s), u"a;c;z"_s);
        // The write went through a cache of another class, but one that depends on the same table.
        EXPECT_EQ(dependent->CacheState(), cstTrash);

        copy->Delete();
        // Puts b back, so the next round starts from the same rows.
        copy->AppendRecord({u"b"_s, 1});
        EXPECT_EQ(Stored(u"select acKey from tItem order by 1"_s), u"a;b;c"_s);
    }
}

TEST_F(Cache, AnEditTrashesTheSiblingsWithThatKeyAndAnInsertAll)
{
    Items.CheckTable.clear();
    const TCachedCopy one = Items.Items(1), two = Items.Items(2), three = Items.Items(3);
    // The first row of this copy is a. The copy for 2 holds that key and is trashed, while the
    // copy for 1 holds only b and stays.
    Change(*three, u"acKey"_s, u"aa"_s);
    EXPECT_EQ(one->CacheState(), cstActive);
    EXPECT_EQ(two->CacheState(), cstTrash);
    three->AppendRecord({u"d"_s, 1});
    // A new row could belong under any parameter value, so no sibling can be kept.
    EXPECT_EQ(one->CacheState(), cstTrash);
}

TEST_F(Cache, ACopyBeingChangedIsNotHandedOutNorWrittenByALookupAndIsTrashedByItsSiblings)
{
    Items.CheckTable.clear();
    const TCachedCopy editing = Items.Items(1);
    editing->Edit();
    editing->FieldByName(u"anGroup"_s).SetValue(9);

    Server.ClearRequests();
    const TCachedCopy other = Items.Items(1);
    EXPECT_NE(other, editing);
    // A lookup rewinds a copy before handing it out, which would post a pending edit, so copies in
    // edit are passed over.
    EXPECT_THAT(Server.Requests(u"update"_s), IsEmpty());
    EXPECT_EQ(editing->State(), TDataSetState::dsEdit);
    EXPECT_EQ(editing->FieldByName(u"anGroup"_s).AsInteger(), 9);
    EXPECT_EQ(other->FieldByName(u"anGroup"_s).AsInteger(), 1);

    Change(*other, u"anGroup"_s, 0);
    // Cancelling does not make the copy usable again: its sibling has changed the same row
    // meanwhile, and it still shows the old value.
    editing->Cancel();
    const TCachedCopy next = Items.Items(1);
    EXPECT_NE(next, editing);
    EXPECT_EQ(next->FieldByName(u"anGroup"_s).AsInteger(), 0);
}

TEST_F(Cache, ACopyIsHandedOutAgainWithAllItsRowsAndItsFilterHidesNoRowFromAWrite)
{
    Items.CheckTable.clear();
    const TCachedCopy filtered = Items.Items(3);
    filtered->SetFilter(u"acKey = 'c'"_s);
    filtered->SetFiltered(true);
    ASSERT_EQ(filtered->RecordCount(), 1);
    EXPECT_EQ(Items.Items(3), filtered);
    // The lookup has switched the filter off; otherwise the next user would see one row instead of
    // three.
    EXPECT_EQ(filtered->RecordCount(), 3);

    filtered->SetFiltered(true);
    // Changes the row b, which the filter hides in the other copy. That copy holds it nevertheless
    // and has to be trashed.
    Change(*Items.Items(1), u"anGroup"_s, 0);
    EXPECT_EQ(filtered->CacheState(), cstTrash);
}

TEST_F(Cache, BlobsAreStoredCompressedAndCopiedPlain)
{
    Items.Query().SetCompressBlobs(true);
    for (const QByteArray& content : {QByteArray(1000, 'x'), QByteArray("")}) {
        Change(*Items.Items(1), u"acData"_s, content);
        // Even the empty content is stored with a header, and it must come back as empty, not as
        // null.
        EXPECT_TRUE(Stored(u"select acData from tItem where acKey = 'b'"_s).startsWith(u"0x504B5A23"));
        const TField& read = Items.Items(1)->FieldByName(u"acData"_s);
        EXPECT_FALSE(read.IsNull());
        EXPECT_EQ(read.AsBytes(), content);
    }
}

TEST_F(Cache, AWriteThatCannotFindItsRowOrFailsIsRaised)
{
    for (const QString& key : {QString(), u"anNotSelected"_s}) {
        // Once without a key and once with a key the query does not select. Both fail before any
        // update reaches the server.
        TItemCache keyless;
        keyless.Query().SetKeyFields(key);
        EXPECT_THROW(Change(*keyless.Items(1), u"anGroup"_s, 9), EDAError);
    }
    EXPECT_THAT(Server.Requests(u"update tItem"_s), IsEmpty());

    const TCachedCopy copy = Items.Items(1);
    Server.Fail({u"delete"_s, 0, 2}, 547, u"In use"_s);
    EXPECT_THROW(copy->Delete(), EDAError);
    // With this handler a failed delete is tried again instead of being raised.
    Items.Query().OnDeleteError = [](TDataSet&, const EDatabaseError&, TDataAction& action) {
        action = TDataAction::daRetry;
    };
    copy->Delete();
    EXPECT_EQ(Stored(u"select count(*) from tItem"_s), u"2"_s);
}

TEST_F(Cache, TheCachedDatasetItselfIsNotWrittenAndFollowsItsDatabase)
{
    const QPointer<TnvDatasetCache> query = &Items.Query();
    query->Open();
    // The shared dataset only serves as the source of the copies. Writing goes through a copy.
    EXPECT_THROW(query->Insert(), EAbort);
    EXPECT_THROW(Change(*query, u"anGroup"_s, 9), EAbort);

    TnvDatabase other;
    EXPECT_EQ(Items.Query(&other).Database(), &other);
    // The old dataset has been destroyed, not just detached.
    EXPECT_TRUE(query.isNull());
}

TEST_F(Cache, OnlyTheCopiesOfALinkedObjectAreTrashedForIt)
{
    QObject form;
    const TCachedCopy linked = Items.Items(1), other = Items.Items(2);
    // The same object given twice is linked once.
    linked->LinkObjectAdd(QObjectList{&form, &form});
    EXPECT_THAT(linked->LinkObjects(), SizeIs(1));
    Items.Query().RemoveCache4LinkObject(&form);
    // The copy is linked, but the query itself is not yet, so the call has no effect until the
    // next line adds that link.
    EXPECT_EQ(linked->CacheState(), cstActive);
    Items.Query().LinkObjectAdd(&form);
    Items.Query().RemoveCache4LinkObject(&form);
    EXPECT_EQ(linked->CacheState(), cstTrash);
    EXPECT_EQ(other->CacheState(), cstActive);
}

TEST_F(Cache, ReportsItsTablesAndItsMemory)
{
    // Four lookups follow from here: the first copy is trashed, 2 and 3 remain, and the second
    // lookup of 3 is a hit. This makes three reads, one cached answer, two copies in use and one
    // in the trash.
    Items.Items(1)->Trash();
    for (const int group : {2, 3, 3})
        Items.Items(group);
    // The class name matches regardless of case, and the tables come back sorted.
    EXPECT_EQ(TCacheDatasets::CachedTablesForClass(u"titemcache"_s, u';'), u"tAlso;tItem"_s);
    EXPECT_EQ(TCacheDatasets::CachedTablesForClass(u"TNone"_s, u';'), QString());

    const QString figures = u"anGroups;anObjectsInUse;anObjectsExpired;anTrash;anCachedQueries;anDBQueries"_s;
    TMemoryTable report;
    report.FieldDefs().Add(u"acOperation"_s, TFieldType::ftString, 50);
    for (const QString& name : SplitFieldNames(figures))
        report.FieldDefs().Add(name, TFieldType::ftInteger);
    report.Open();
    TCacheDatasets::GenerateMemoryReport(report);
    EXPECT_EQ(report.FieldValues(figures).toList(), (QVariantList{1, 2, 0, 1, 1, 3}));
    TCacheDatasets::RemovesCacheTrash();
    TCacheDatasets::GenerateMemoryReport(report);
    // A second report replaces the rows of the first instead of adding to them.
    EXPECT_EQ(report.RecordCount(), 1);
    EXPECT_EQ(report.FieldValues(figures).toList(), (QVariantList{1, 2, 0, 0, 1, 3}));
}

TEST_F(CacheThreaded, NothingIsRemovedWhileAWorkerExists)
{
    Items.Items(1);
    std::latch finish(1);
    auto worker = TnvThreadBase::Create<TTask>(false, [&] { finish.wait(); });
    // The worker does not touch the cache; that it exists is enough to hold off both removals.
    TCacheDatasets::RemovesCacheInUse();
    TCacheDatasets::RemovesCache();
    EXPECT_THAT(Items.Query().Copies(), SizeIs(1));

    finish.count_down();
    worker->WaitFor();
    // The thread object has to be gone as well, since the removal waits for there being no
    // workers.
    worker.reset();
    TCacheDatasets::RemovesCacheInUse();
    EXPECT_THAT(Items.Query().Copies(), IsEmpty());
}

TEST_F(CacheThreaded, AWorkersCacheIsNotFreedUnderItsReadByARemovalNorTheUnload)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"terminated and removed",
            [] {
                TnvThreadBase::TreadsTerminate(AllThreadGroups);
                TCacheDatasets::RemovesCache();
            }},
        {"unloaded", [] { TCacheDatasets::Finalize(); }},
    };
    // The server holds back the worker's select, so the cache is freed in the middle of its read.
    // The read must still finish with the right row, and the cache goes only when the thread ends.
    // In the second round Finalize runs here and again in the fixture's destructor, so it has to
    // bear a repeated call.
    for (const auto& [way, free] : ways) {
        SCOPED_TRACE(way);
        auto hold = Server.Hold({u"from tItem"_s});
        QPointer<TItemCache> cache;
        TCachedCopy copy;
        const auto worker = TnvThreadBase::Create<TTask>(false, [&] {
            cache = &CacheDatasetsThreadPool().ReturnClassObject<TItemCache>();
            copy = cache->Items(1);
        });
        EXPECT_TRUE(hold.WaitUntilReached());
        free();
        hold.Release();
        // The variables written by the worker are read only after this wait.
        worker->WaitFor();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->RecordCount(), 1);
        EXPECT_EQ(copy->FieldByName(u"acKey"_s).AsString(), u"b"_s);
        EXPECT_TRUE(cache.isNull()); // With its thread.
    }
}

TEST_F(CacheThreaded, AnEndedThreadsCachePassesToTheNextOfItsClass)
{
    // The thread object is temporary and gone when the call returns, so the next worker finds the
    // cache of the ended one free to take over.
    const auto onWorker = [](const std::function<void()>& work) {
        TnvThreadBase::Create<TTask>(false, work)->WaitFor();
    };
    TCacheDatasetsThreadPool& pool = CacheDatasetsThreadPool();
    const TCachedCopy mains = pool.ReturnClassObject<TItemCache>().Items(1);
    TCachedCopy first, second, ofOtherClass;
    onWorker([&] { first = pool.ReturnClassObject<TItemCache>().Items(1); });
    onWorker([&] {
        // Asks for the other class first, to show that the free cache is not given to a class it
        // does not belong to.
        ofOtherClass = pool.ReturnClassObject<TOtherCache>().Items(1);
        second = pool.ReturnClassObject<TItemCache>().Items(1);
    });
    EXPECT_EQ(second, first);
    EXPECT_NE(ofOtherClass, first);
    // The main thread is still running, so its cache is not passed on.
    EXPECT_NE(mains, first);
}

TEST_F(CacheThreaded, MoreReadersThanConnectionsPollAndInvalidateEachOther)
{
    std::atomic<int> rightAnswers = 0;
    for (int worker = 0; worker < 16; ++worker) {
        TnvThreadBase::Create<TTask>(false, [&] {
            for (int round = 0; round < 12; ++round) {
                const int group = round % 3 + 1;
                const TCachedCopy copy = CacheDatasetsThreadPool().ReturnClassObject<TItemCache>().Items(group);
                rightAnswers += copy && copy->RecordCount() == group ? 1 : 0;
                // Advances the shared clock by 96 seconds over all 192 rounds, so polls fall among
                // the reads of other workers. At round 6 each worker also throws out the copies
                // that the others may be using.
                Clock.Advance(500ms);
                if (round == 6)
                    TCacheDatasets::RemovesCacheForTables(u"tItem"_s, u',');
            }
        });
    }
    // The workers use local variables of this test, so it must not return before they have ended.
    TnvThreadBase::WaitForThreads();
    EXPECT_EQ(rightAnswers, 16 * 12);
}

} // namespace
} // namespace korvale
