/*
 * Follows a dataset through opening, closing, posting and error handling, mostly on a server table
 * with two rows. Handlers such as BeforePost, AfterOpen and BeforeClose break or observe a step
 * from inside, and the recorders show what reached the hooks and the diagnostic log. Several tests
 * reopen the same dataset with changed settings to see what survives. The last two need no server.
 */
#include "component/nvdatabase/Recorders.h"
#include "component/nvdatabase/hooks/DatasetHooks.h"
#include "fixtures/BusinessDatabase.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

namespace korvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FrameworkDataset : public fixtures::TBusinessDatabaseTest {
protected:
    FrameworkDataset()
    {
        Server.RunScript(u"create table T (id int identity primary key, name varchar(20) not null, price float) "
                         "insert T (name, price) values ('a', 1), ('b', 2) "
                         "create table Audit (note varchar(20))"_s);
    }

    /// Writes to a second table in the course of each post.
    std::unique_ptr<TnvDataset> EditAudited(const QString& name)
    {
        auto table = OpenDataset(u"select * from T order by id"_s);
        // Wraps the post in a transaction that also covers the insert made by BeforePost, so a
        // failed update takes the Audit row with it.
        table->SetAutoTransactOnPost(true);
        table->BeforePost = [this](TDataSet&) { Database.ExecSQLNoParam(u"insert Audit values ('posted')"_s); };
        table->AfterPostEx = [this](TDataSet&, bool fromError) { PostFailures.push_back(fromError); };
        table->Edit();
        table->FieldByName(u"name"_s).SetValue(name);
        return table;
    }

    // One entry for each post, true when it failed.
    std::vector<bool> PostFailures;
};

TEST_F(FrameworkDataset, AFailedOpenIsLoggedAndHiddenUnlessAskedFor)
{
    const fixtures::TScopedLog log;
    const fixtures::THookRecorder hooks(Database);
    TnvDataset query;
    query.setObjectName(u"qMissing"_s);
    query.SetUpdatingTable(u"Missing"_s);
    query.SetSQL(u"select * from Missing"_s);
    query.Open();
    EXPECT_FALSE(query.Active());
    EXPECT_THROW(query.Execute(), EMSError);

    query.SetDontHandleException(true);
    EXPECT_THROW(query.Open(), EMSError);
    Database.LogProcedure = nullptr; // Silences the error hook too.
    EXPECT_THROW(query.Open(), EMSError);

    // Two entries: the hidden open, marked as such, and the one that raised with the hook in
    // place. Execute is not reported here, and the diagnostic log gets the hidden failure only.
    EXPECT_THAT(hooks.Errors,
        ElementsAre(
            u"On Open SQL: select * from Missing|Hidden Exception"_s, u"On Open SQL: select * from Missing|"_s));
    EXPECT_THAT(log.Operations(), ElementsAre(u"OnOpen. SQL --> select * from Missing"_s));
    EXPECT_THAT(log.Rows("select SenderName, ObjectName, ExceptObject, SenderProp from Log order by AnNo"),
        ElementsAre(u"TnvDataset|qMissing|EMSError|TableName --> Missing\r\nSQL --> select * from Missing"_s));
}

TEST_F(FrameworkDataset, AFailedCloseIsToldOnlyToTheHookAndWithTheStatementOpened)
{
    const fixtures::TScopedLog log;
    const fixtures::THookRecorder hooks(Database);
    const auto query = OpenDataset(u"select * from T"_s);
    query->BeforeClose = [](TDataSet&) { throw EListError(u"kept open"_s); };
    // Unlike an open, the close does not raise with either setting; the setting only changes the
    // mark passed to the hook.
    for (const bool raise : {false, true}) {
        query->SetDontHandleException(raise);
        EXPECT_NO_THROW(query->Close());
        EXPECT_TRUE(query->Active());
    }
    query->BeforeClose = nullptr;
    query->Close();

    EXPECT_FALSE(query->Active());
    EXPECT_THAT(hooks.Errors,
        ElementsAre(u"On Open SQL: select * from T|Hidden Exception"_s, u"On Open SQL: select * from T|"_s));
    EXPECT_THAT(log.Operations(), IsEmpty());
}

TEST_F(FrameworkDataset, APreparedOpenIsTimedAndCostsOneRoundTrip)
{
    const fixtures::THookRecorder hooks(Database);
    const auto query = NewDataset(u"select * from T where id >= :id or name = :name"_s);
    query->SetParam(u"id"_s, 2);
    query->SetParam(u"name"_s, u"a"_s);
    // Sends nothing by itself, and the second Open finds the dataset already open, so one request
    // and one pair of timings remain.
    query->Prepare();
    query->Open();
    query->Open();
    query->Close();
    EXPECT_THAT(hooks.Timings, ElementsAre(u"Before Open|"_s + query->SQL(), u"After Open|Records: 2"_s));
    EXPECT_EQ(Server.Requests().size(), 1U);
}

TEST_F(FrameworkDataset, WithoutADatabaseItConnectsTheDefaultOne)
{
    TnvDataset query;
    query.SetDatabase(nullptr);
    Database.Disconnect();
    query.SetSQL(u"select * from T"_s);
    query.Prepare();
    query.Open();
    EXPECT_EQ(query.RecordCount(), 2);
    EXPECT_EQ(query.Database(), &Database);
}

TEST_F(FrameworkDataset, TheDatabaseDecidesOnPartialFetches)
{
    // A batch of one row out of two makes a partial fetch visible.
    Database.DatasetSettings().FetchCount = 1;
    const auto query = NewDataset(u"select * from T"_s);
    query->SetFetchAll(false);
    EXPECT_TRUE(query->FetchAll());

    Database.SetAllowFetchAllFalse(true);
    Database.SetModifyFetchAll(TnvFetchAllSetting::faFalse);
    query->Open();
    EXPECT_FALSE(query->Fetched());
    query->Close();

    // Taking the permission back overrides faFalse, which is still set, and the next open reads
    // everything again.
    Database.SetAllowFetchAllFalse(false);
    query->Open();
    EXPECT_TRUE(query->Fetched());
}

TEST_F(FrameworkDataset, AnOpenMakesEveryFieldWritableAndOptional)
{
    const auto table = NewDataset(u"select * from T"_s);
    table->SetFieldNamesToUpperCase(true);
    // Sets the flag from within the open; that it is gone when the fix is on shows that fields are
    // adjusted after this handler has run.
    table->AfterOpen = [](TDataSet& opened) { opened.FieldByName(u"name"_s).SetRequired(true); };
    for (const bool fix : {false, true}) {
        table->SetFloatFormatFix(fix);
        table->Open();
        EXPECT_THAT(table->Fields().FieldNames(), ElementsAre(u"ID"_s, u"NAME"_s, u"PRICE"_s));
        EXPECT_NE(table->FieldByName(u"id"_s).ReadOnly(), fix);
        EXPECT_NE(table->FieldByName(u"name"_s).Required(), fix);
        EXPECT_EQ(static_cast<bool>(table->FieldByName(u"price"_s).OnSetText), fix);
        table->Close();
    }
    table->Open();
    // The empty id is left to the identity column, which goes on with 3 after the two rows of the
    // fixture. The fix is still on from the loop's last pass.
    table->AppendRecord({QVariant(), u"čaj"_s, 3.5});
    EXPECT_EQ(table->FieldByName(u"id"_s).AsInteger(), 3);
    EXPECT_EQ(Stored(u"select name from T where id = 3"_s), u"čaj"_s);
}

TEST_F(FrameworkDataset, RebuiltFieldsFollowTheQueryAndKeepTheirSetup)
{
    const auto query = NewDataset(u"select id, price from T"_s);
    query->setObjectName(u"qItems"_s);
    query->SetRebuildFieldsBeforeOpen(true);
    // A calculated field has no column in the query, so rebuilding must keep it; it stays in front
    // of the fields made from the result.
    query->AddField({u"total"_s, TFieldType::ftFloat}, TFieldKind::fkCalculated);
    query->Open();
    query->Close();
    TField& price = query->FieldByName(u"price"_s);
    EXPECT_FALSE(price.OnSetText);
    price.SetDisplayLabel(u"Cena"_s);
    price.SetDisplayFormat(u"0.00"_s);
    price.OnGetText = [](const TField&, bool) { return u"own"_s; };

    query->SetSQL(u"select * from Missing"_s);
    EXPECT_THROW(query->Open(), EMSError);
    query->SetSQL(u"select name, price from T"_s);
    query->Open();

    EXPECT_THAT(query->Fields().FieldNames(), ElementsAre(u"total"_s, u"name"_s, u"price"_s));
    const TField& rebuilt = query->FieldByName(u"price"_s);
    EXPECT_EQ((QStringList{rebuilt.objectName(), rebuilt.DisplayLabel(), rebuilt.DisplayFormat(), rebuilt.Text()}),
        (QStringList{u"qItemsprice"_s, u"Cena"_s, u"0.00"_s, u"own"_s}));
}

TEST_F(FrameworkDataset, AFailedPostLeavesNothingWrittenAndCanBeRepeated)
{
    const auto table = EditAudited(u"new"_s);
    // Three ways to fail in turn: the update is refused with 547, the connection drops during it,
    // and the start of the transaction is refused. Afterwards the name is still a and Audit is
    // empty, and the edit stays pending for the final Post.
    Server.Fail({u"update"_s}, 547, u"conflict"_s);
    EXPECT_THROW(table->Post(), EMSError);
    Server.Drop({u"update"_s});
    EXPECT_THROW(table->Post(), EMSError);
    Server.Fail({u"begin tran"_s}, 701, u"no memory"_s);
    EXPECT_THROW(table->Post(), EMSError);
    EXPECT_FALSE(Database.InTransaction());
    EXPECT_EQ(Stored(u"select name from T where id = 1 union all select note from Audit"_s), u"a"_s);

    table->Post();
    EXPECT_EQ(Database.TransactionCount(), 0);
    EXPECT_EQ(Stored(u"select name from T where id = 1 union all select note from Audit"_s), u"new;posted"_s);
    EXPECT_THAT(PostFailures, ElementsAre(true, true, true, false));
}

TEST_F(FrameworkDataset, APostInsideATransactionLeavesItToItsOwner)
{
    Database.StartTransact();
    // The post joins the transaction that is already open and neither commits nor ends it, so the
    // caller's rollback undoes both writes.
    EditAudited(u"new"_s)->Post();
    EXPECT_TRUE(Database.InTransaction());
    Database.RollBack();
    EXPECT_EQ(Stored(u"select name from T where id = 1 union all select note from Audit"_s), u"a"_s);
}

TEST(NamedDatasets, AreListedFromTheirNamingToTheirEnd)
{
    {
        TnvDataset query;
        EXPECT_THAT(TnvDataset::NamedDatasets(), IsEmpty());
        query.setObjectName(u"qOne"_s);
        query.setObjectName(u"qTwo"_s);
        EXPECT_THAT(TnvDataset::NamedDatasets(), ElementsAre(&query));
    }
    EXPECT_THAT(TnvDataset::NamedDatasets(), IsEmpty());
}

TEST(UpdateErrorHook, DecidesOnlyForDatasetsOfCertainOwners)
{
    const auto route = [](QObject* owner, int answer) {
        DatasetHooks().UpdateError = [answer](
                                         TDataSet&, const EDatabaseError&, int, int, int& action) { action = answer; };
        // The hook is shared between datasets, so it is removed even when routing throws.
        const auto uninstall = qScopeGuard([] { DatasetHooks().UpdateError = nullptr; });
        TnvDataset dataset(owner);
        try {
            throw EDAError(547, u"conflict"_s);
        } catch (const EDatabaseError& error) {
            RouteUpdateError(dataset, error);
        }
    };
    TDataModule module;
    TnvDatasetCacheBase cache;
    QObject other;
    // Answer 0 raises the error again, 1 turns it into EAbort and 2 swallows it. An owner that is
    // neither a data module nor a cache gets the error even with answer 2.
    EXPECT_THROW(route(&module, 0), EDAError);
    EXPECT_THROW(route(&module, 1), EAbort);
    EXPECT_NO_THROW(route(&cache, 2));
    EXPECT_THROW(route(&other, 2), EDAError);

    // Switched off, the hook is passed over and 2 no longer swallows the error; the flag outlives
    // the test, so it is set back.
    DatasetHooks().UpdateErrorSwitchedOff = true;
    EXPECT_THROW(route(&module, 2), EDAError);
    DatasetHooks().UpdateErrorSwitchedOff = false;
}

} // namespace
} // namespace korvale
