/*
 * Tests how rights decide whether a dataset opens, whether it can be edited and which rows it
 * shows. TableOpen weighs a function or entity as a whole; TableOpenMove and TableOpenOrder also
 * narrow the rows by clerk, and CheckClerkMove and CheckClerkOrder judge the current row. The
 * tests read the outcome from the keys of the shared Doc table, where Bor is clerk 2.
 */
#include "dataset/DataSource.h"
#include "dataset/MemoryTable.h"
#include "fixtures/Authorization.h"
#include "fixtures/ManualClock.h"

namespace korvale {
namespace {

using namespace fixtures;
using enum TnvAuthEntity;
using enum TnvAuthPermission;

// Needs an open dataset and leaves it at its end, so the current row is lost.
QString Keys(TDataSet& dataset)
{
    QString keys;
    for (dataset.First(); !dataset.Eof(); dataset.Next())
        keys += dataset.FieldByName(u"acKey"_s).AsString();
    return keys;
}

class DatasetAccess : public TAuthorizationTest {
protected:
    DatasetAccess()
    {
        Server.RunScript(u"create table Doc (acKey char(1) primary key, anNoteClerk int, anClerk int, adDate datetime) "
                         "insert Doc values ('a', 2, 0, null), ('b', null, 2, null), ('c', 2, 1, '2016-03-01'), "
                         "('d', 1, 2, '2016-01-01')"_s);
    }

    TManualClock Clock;
    std::unique_ptr<TnvDataset> Documents = NewDataset(u"select * from Doc order by acKey"_s);
};

TEST_F(DatasetAccess, ATableOpensAsFarAsThePermissionGoes)
{
    TnvAuthorizationCheck& service = LogIn(UserBor);
    EXPECT_TRUE(service.TableOpen(*Documents, u"RACUNI"_s));
    EXPECT_TRUE(Documents->Active() && Documents->Editable());
    EXPECT_TRUE(service.TableOpen(*Documents, u"RACUNI"_s, Now().AddDays(-11)));
    EXPECT_TRUE(Documents->Active() && !Documents->Editable());
    EXPECT_TRUE(service.TableOpen(*Documents, u"3000"_s, ateDocumentType));
    EXPECT_TRUE(Documents->Active() && Documents->Editable());
    EXPECT_FALSE(service.TableOpen(*Documents, u"1000"_s, u"Closed"_s, ateDocumentTypeStat));
    EXPECT_FALSE(Documents->Active());
    // Check grants a function that the tree lacks, but opening a table under such a name is
    // refused.
    EXPECT_FALSE(service.TableOpen(*Documents, u"UNGUARDED"_s));
}

TEST_F(DatasetAccess, ADocumentOfAnotherClerkNeedsTheClerkFunction)
{
    Server.RunScript(u"insert tSV_Security (acEntity, anId, anSelect, anUpdate, anUpdatePeriod) "
                     "values ('NAROCNOTUSERNOTECLERK', 2, 1, 1, 10)"_s);
    TnvAuthorizationCheck& service = LogIn(UserBor);
    TDataSource master;
    master.SetDataSet(Documents.get());
    // The detail's own anClerk is 1, another clerk, for whichever master row is current. The plus
    // signs below therefore show that the clerk is taken from the master row.
    const auto lines = NewDataset(u"select 1 as anClerk"_s);
    lines->SetMasterSource(&master);
    Documents->Open();
    lines->Open();

    QString moves;
    QString orders;
    // Row a has no anClerk and b belongs to Bor, so both pass. In c and d one of the two clerk
    // columns names clerk 1, which is enough to refuse a move. For orders the added right covers
    // c, but its period of 10 days leaves out d, dated 1 January.
    for (; !Documents->Eof(); Documents->Next()) {
        moves += service.CheckClerkMove({}, atpSelect, lines.get()) ? u'+' : u'-';
        orders += service.CheckClerkOrder({}, atpUpdate, lines.get()) ? u'+' : u'-';
    }
    EXPECT_EQ(moves, u"++--"_s);
    EXPECT_EQ(orders, u"+++-"_s);
    EXPECT_EQ(service.MessagesText().count(u"drugih referentov"_s), 3);

    TMemoryTable copy;
    copy.Assign(*Documents);
    copy.Last();
    // The last row is d, refused above; in a memory table it passes.
    EXPECT_TRUE(service.CheckClerkMove({}, atpSelect, &copy));
}

TEST_F(DatasetAccess, WithoutTheClerkFunctionOnlyOwnDocumentsOpen)
{
    // The filter holds an "or", so the clerk restriction has to apply to it as a whole; bound to
    // one half, it could let c and d through. The pending edit must also be posted before the
    // dataset reopens, or the stored value would stay 2.
    Documents->SetFilterSQL(u"acKey = 'b' or acKey > 'b'"_s);
    Documents->Open();
    Documents->Edit();
    Documents->FieldByName(u"anClerk"_s).SetAsInteger(0);
    EXPECT_TRUE(LogIn(UserBor).TableOpenMove(*Documents, u"RACUNI"_s));
    EXPECT_EQ(Stored(u"select anClerk from Doc where acKey = 'b'"_s), u"0"_s);
    EXPECT_EQ(Keys(*Documents), u"b"_s);

    EXPECT_TRUE(LogIn(UserBor).TableOpenOrder(*Documents, u"3000"_s, ateDocumentType));
    EXPECT_EQ(Keys(*Documents), u"bcd"_s);
    EXPECT_FALSE(LogIn(UserBor).TableOpenMove(*Documents, u"PLACE"_s));

    Server.RunScript(u"delete tSV_Function where acName = 'PROMETNOTUSERNOTECLERK'"_s);
    LogIn(UserBor).Clear();
    EXPECT_TRUE(LogIn(UserBor).TableOpenMove(*Documents, u"RACUNI"_s));
    EXPECT_EQ(Keys(*Documents), u"bcd"_s) << "a function that the tree lacks restricts nothing";
}

TEST_F(DatasetAccess, TheRestrictionFollowsTheSelectList)
{
    // The restriction uses the clerk columns that the query returns, by the expression behind the
    // name. In the fourth case anClerk is isnull(anNoteClerk, 7), giving 2, 7, 2 and 1, so a and c
    // remain; the table's own anClerk would have given a, b and d. A null clerk passes, as b does
    // in the last case.
    const std::pair<QString, QString> cases[] = {
        {u"select acKey from Doc"_s, u"abcd"_s},
        {u"select acKey, anClerk from Doc"_s, u"abd"_s},
        {u"select top 9 d.anClerk, d.acKey from Doc d join Doc e on e.acKey = 'c'"_s, u"abd"_s},
        {u"select acKey, isnull(anNoteClerk, 7) as [anClerk] from Doc"_s, u"ac"_s},
        {u"select acKey, anClerk = anNoteClerk from Doc where acKey <> :Key"_s, u"bc"_s},
    };
    for (const auto& [sql, keys] : cases) {
        const auto dataset = NewDataset(sql + u" order by acKey"_s);
        if (TParam* key = dataset->FindParam(u"Key"_s))
            key->SetAsString(u"a"_s);
        LogIn(UserBor).TableOpenMove(*dataset, u"RACUNI"_s);
        EXPECT_EQ(Keys(*dataset), keys) << qPrintable(sql);
    }

    // No restriction can be put into a union or a batch, so these throw and stay closed instead of
    // showing all rows.
    for (const QString& sql : {u"select * from Doc union all (select * from Doc)"_s,
             u"declare @last int select @last = max(anClerk) from Doc select * from Doc"_s}) {
        Documents->SetSQL(sql);
        EXPECT_THROW(LogIn(UserBor).TableOpenMove(*Documents, u"RACUNI"_s), EInvalidOperation) << qPrintable(sql);
        EXPECT_FALSE(Documents->Active());
    }
}

} // namespace
} // namespace korvale
