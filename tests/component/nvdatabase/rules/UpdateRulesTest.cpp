/*
 * Checks how datasets tagged as referential write their changes: the statements generated for
 * inserts and updates, and the procedures that carry a changed key to dependent tables. The
 * fixture's subject A has a worker row with the same key, which shows whether a key change was
 * passed on. Tests change rows through Change, then look at the stored rows with KeysAndNames and
 * at the server's recorded requests. Failures of a cascade step, a lookup query or a delete are
 * provoked to see what remains afterwards.
 */
#include "component/nvdatabase/hooks/DatasetHooks.h"
#include "component/nvdatabase/rules/ReferentialStatements.h"
#include "component/nvdatabase/threads/ConnectionPool.h"
#include "fixtures/BusinessDatabase.h"

#include <QScopeGuard>

#include <gmock/gmock.h>

#include <thread>

namespace korvale {
namespace {

using enum TnvChangePKeySetting;

class UpdateRules : public fixtures::TBusinessDatabaseTest {
protected:
    UpdateRules()
    {
        Server.RunScript(u"insert tTK_SetSubj (acSubject, acName) values ('A', 'Ana'), ('B', 'Bor') "
                         "insert tLU_Prsn values ('A')"_s);
    }

    /// The subjects, written through the referential statements.
    std::unique_ptr<TnvDataset> Subjects(const QString& fields = u"*"_s)
    {
        auto subjects = OpenDataset(u"select %1 from tTK_SetSubj order by acSubject"_s.arg(fields));
        subjects->SetTag(TagReferential);
        subjects->SetRITable(u"tTK_SetSubj"_s);
        // The condition of this statement is carried into the generated updates, while the SET
        // list is rebuilt from the fields to be written.
        subjects->SetSQLUpdate(u"update tTK_SetSubj set acName = :acName WHERE acSubject=:OLD_acSubject"_s);
        return subjects;
    }

    // Several names are separated by semicolons and take their values from a list in the same
    // order. The post is what triggers the statements under test.
    static void Change(TDataSet& dataSet, const QString& fieldNames, const QVariant& values)
    {
        dataSet.Edit();
        dataSet.SetFieldValues(fieldNames, values);
        dataSet.Post();
    }

    QString KeysAndNames()
    {
        // Rows are joined by semicolons, subjects first and workers last, so "A,Ana;B,Bor;A" means
        // two subjects and the worker A.
        return Stored(u"select acSubject, acName from tTK_SetSubj order by 1 select * from tLU_Prsn"_s);
    }

    /// The steps of a cascade that the server was asked for, in their order.
    QStringList CascadeSteps() const
    {
        QStringList steps;
        for (const testdb::TRequest& request : Server.Requests()) {
            for (const QString& step : {u"RC 2, 1"_s, u"PTK_SETSUBJ_01"_s, u"PLU_PRSN_01"_s, u"RC 2, 0"_s}) {
                // Matches parts of the request text, so the surrounding statement may change
                // without affecting the list.
                if (request.Sql.contains(step))
                    steps << step;
            }
        }
        return steps;
    }
};

TEST_F(UpdateRules, TheReferentialStatementsWriteWhatChangedAndFillTheAuditColumns)
{
    const QString user = QString::number(Database.anUserID());
    const auto subjects = Subjects();
    subjects->AppendRecord({u"C"_s, u"Cene"_s});
    EXPECT_EQ(subjects->SQLInsert(),
        u"insert into tTK_SetSubj(acSubject,acName,anUserIns,adTimeIns,anUserChg,adTimeChg) "
        "values(:acSubject,:acName,%1,GetDate(),%1,GetDate())"_s.arg(user));
    // The fixture inserted two subjects, so the server's identity for this one is 3, and it must
    // be in the dataset after the post.
    EXPECT_EQ(subjects->FieldByName(u"anQId"_s).AsInteger(), 3);

    // A field with this tag is left out of the update even when changed, so the stored name
    // remains Cene while the code is written.
    subjects->FieldByName(u"acName"_s).SetTag(TagNeverWritten);
    Change(*subjects, u"acName;acCode"_s, QVariantList{u"lost"_s, u"123"_s});
    EXPECT_EQ(subjects->SQLUpdate(),
        u"update tTK_SetSubj set acCode=:acCode,anUserChg=%1,adTimeChg=GetDate() where acSubject=:OLD_acSubject"_s.arg(
            user));
    EXPECT_EQ(Stored(u"select acName, acCode from tTK_SetSubj where adTimeChg is not null"_s), u"Cene,123"_s);
}

// The only changed field may not be written, which leaves the list of changes empty. The update
// then falls back to all writable fields: read-only anUserIns is left out, but the tag on acCode
// overrides its read-only state.
TEST_F(UpdateRules, WithNoChangeToWriteEveryWritableFieldIsWritten)
{
    const auto subjects = Subjects(u"acSubject, acName, acCode, anUserIns, anQId"_s);
    subjects->FieldByName(u"acName"_s).SetTag(TagNeverWritten);
    subjects->FieldByName(u"anUserIns"_s).SetReadOnly(true);
    subjects->FieldByName(u"acCode"_s).SetReadOnly(true);
    subjects->FieldByName(u"acCode"_s).SetTag(TagWrittenAnyway);
    Change(*subjects, u"acName"_s, u"lost"_s);
    EXPECT_EQ(subjects->SQLUpdate(),
        u"update tTK_SetSubj set acSubject=:acSubject,acCode=:acCode where acSubject=:OLD_acSubject"_s);
}

// The two cached rows need different statements, a key change with its cascade and a plain name
// change, so one text built beforehand could not serve both.
TEST_F(UpdateRules, EachCachedUpdateGetsItsOwnStatement)
{
    const auto subjects = Subjects();
    subjects->SetCachedUpdates(true);
    Change(*subjects, u"acSubject"_s, u"AA"_s);
    subjects->Next();
    Change(*subjects, u"acName"_s, u"Borut"_s);
    subjects->ApplyUpdates();
    EXPECT_EQ(KeysAndNames(), u"AA,Ana;B,Borut;AA"_s);
}

TEST_F(UpdateRules, AnUpdateWithoutAConditionIsNeverSent)
{
    const auto subjects = Subjects();
    // The only WHERE stands inside a subquery and does not limit the update, which would therefore
    // change every subject.
    subjects->SetSQLUpdate(u"update tTK_SetSubj set acName = (select 'x' where 1 = 1)"_s);
    EXPECT_THROW(Change(*subjects, u"acName"_s, u"All"_s), EDAError);
    EXPECT_THAT(Server.Requests(u"update tTK"_s), testing::IsEmpty());
}

// The dataset accepts the update and the delete locally, but the server still has A at the end.
// Only the insert gets through, since its type is not in the set.
TEST_F(UpdateRules, IgnoredStatementsAreNotSent)
{
    const auto subjects = Subjects();
    subjects->SetIgnoreSQL(TStatementType::stUpdate | TStatementType::stDelete);
    Change(*subjects, u"acSubject"_s, u"X"_s);
    subjects->Delete();
    subjects->AppendRecord({u"C"_s, u"Cene"_s});
    EXPECT_EQ(KeysAndNames(), u"A,Ana;B,Bor;C,Cene;A"_s);
}

TEST_F(UpdateRules, TheIdentityAndTheCascadeUseTheDatasetsOwnConnection)
{
    // The identity is selected as an expression here, and the new value must still arrive in that
    // field.
    const auto subjects = Subjects(u"acSubject, acName, anQId + 0 as anQId"_s);
    subjects->SetConnection(&Connection);
    subjects->Open();
    // Drops what was recorded while opening, so the check below sees only the requests of the
    // insert and the key change.
    Server.ClearRequests();
    subjects->AppendRecord({u"C"_s, u"Cene"_s});
    EXPECT_EQ(subjects->FieldByName(u"anQId"_s).AsInteger(), 3);
    Change(*subjects, u"acSubject"_s, u"D"_s);

    const std::vector<testdb::TRequest> requests = Server.Requests();
    // The dataset's connection was the last to log in, and a single request on another one would
    // fail this.
    EXPECT_THAT(
        requests, testing::Each(testing::Field(&testdb::TRequest::Connection, Server.Logins().back().Connection)));
    EXPECT_EQ(KeysAndNames(), u"A,Ana;B,Bor;D,Cene;A"_s);
}

TEST_F(UpdateRules, ASubjectsNewKeyReachesItsWorker)
{
    // A later line of the map must not lend its values to the worker's procedure.
    Server.RunScript(u"insert tSV_SysKeyProc values ('tTK_SetSubj', 'acName', null)"_s);
    const auto subjects = Subjects();
    // Key and name change in one post. The key travels through the procedures between the two RC
    // steps, and the ordinary update must not set it again.
    Change(*subjects, u"acSubject;acName"_s, QVariantList{u"Z"_s, u"Zala"_s});
    EXPECT_EQ(KeysAndNames(), u"B,Bor;Z,Zala;Z"_s);
    EXPECT_EQ(CascadeSteps(), (QStringList{u"RC 2, 1"_s, u"PTK_SETSUBJ_01"_s, u"PLU_PRSN_01"_s, u"RC 2, 0"_s}));
    EXPECT_FALSE(subjects->SQLUpdate().contains(u"set acSubject"));

    subjects->Edit();
    // With nothing changed yet there is no update to allow; a changed ordinary field makes one
    // necessary.
    EXPECT_FALSE(subjects->AllowRIUpdate());
    subjects->FieldByName(u"acName"_s).SetAsString(u"Zoja"_s);
    EXPECT_TRUE(subjects->AllowRIUpdate());
}

TEST_F(UpdateRules, AKeyChangeOfAnotherDatabaseTakesNothingFromTheDefaultOne)
{
    // The second database lives entirely in its own thread. The default database must lend it no
    // connection, which the pool count confirms after the join.
    std::thread worker([&] {
        TnvDatabase other;
        fixtures::PointAt(other, Server);
        other.Connect();
        TnvDataset subjects(other);
        subjects.SetSQL(u"select * from tTK_SetSubj where acSubject = 'A'"_s);
        subjects.SetTag(TagReferential);
        subjects.SetRITable(u"tTK_SetSubj"_s);
        subjects.SetSQLUpdate(u"update tTK_SetSubj set acName = :acName where acSubject=:OLD_acSubject"_s);
        subjects.Open();
        EXPECT_NO_THROW(Change(subjects, u"acSubject"_s, u"Z"_s));
    });
    worker.join();
    EXPECT_EQ(KeysAndNames(), u"B,Bor;Z,Ana;Z"_s);
    EXPECT_EQ(Database.Pool().WorkerConnectionCount(), 0);
}

TEST_F(UpdateRules, AKeyChangedAloneIsCarriedOutAndTheConditionSurvives)
{
    const auto subjects = Subjects(u"acSubject, acName"_s);
    Change(*subjects, u"acSubject"_s, u"Z"_s);
    // The second change has to find the row by its new key, so the first must not have used up or
    // altered the update's condition.
    Change(*subjects, u"acName"_s, u"Zala"_s);
    EXPECT_EQ(KeysAndNames(), u"B,Bor;Z,Zala;Z"_s);
}

TEST_F(UpdateRules, AFailedCascadeLeavesNothingHalfWrittenAndNoFlagRaised)
{
    // A worker Z already exists, so moving the worker from A to Z collides after the subject's own
    // step has run.
    Server.RunScript(u"insert tLU_Prsn values ('Z')"_s);
    const auto failCascade = [&] {
        const auto subjects = Subjects();
        subjects->SetAutoTransactOnPost(true);
        EXPECT_THROW(Change(*subjects, u"acSubject;acName"_s, QVariantList{u"Z"_s, u"Zala"_s}), EDAError);
        EXPECT_EQ(Database.TransactionCount(), 0);
        // The subject's key must be back at A as well, although its step had succeeded.
        EXPECT_EQ(KeysAndNames(), u"A,Ana;B,Bor;A;Z"_s);
    };
    failCascade();
    // The closing step is sent even though the cascade failed, so that the flag raised by the
    // first step does not stay set in the session.
    EXPECT_EQ(CascadeSteps().last(), u"RC 2, 0"_s);

    // Once the server has given the transaction up, the closing statement cannot run, and the session must go.
    Database.ExecSQLNoParam(u"set xact_abort on"_s);
    failCascade();
    // The second login shows that the session was replaced and not reused with its flag still
    // raised.
    EXPECT_THAT(Server.Logins(), testing::SizeIs(2));
}

TEST_F(UpdateRules, AFailedProbeOrMapQueryFailsThePostAndIsAskedAgain)
{
    const auto subjects = Subjects();
    // Each query is made to fail once in turn. A failure must not be remembered as an answer, so
    // the final post asks again and completes the cascade.
    for (const QString& query : {u"serverproperty"_s, u"acProcName"_s}) {
        Server.Fail({query}, 50000, u"Not now"_s);
        EXPECT_THROW(Change(*subjects, u"acSubject"_s, u"Z"_s), EDAError);
    }
    subjects->Post();
    EXPECT_EQ(KeysAndNames(), u"B,Bor;Z,Ana;Z"_s);
    EXPECT_THAT(Server.Requests(u"Proc('tTK"_s), testing::IsEmpty());
}

// Without the function the server offers no map of keys, so the key is written by the ordinary
// update and the worker keeps A.
TEST_F(UpdateRules, WithoutTheListingFunctionAKeyIsAFieldLikeAnyOther)
{
    Server.RunScript(u"drop function fSV_GetPksFieldsAndProc"_s);
    const auto subjects = Subjects();
    Change(*subjects, u"acSubject"_s, u"Z"_s);
    EXPECT_EQ(Database.AllowNvChangePKey(), cpkFalse);
    EXPECT_EQ(KeysAndNames(), u"B,Bor;Z,Ana;A"_s);
}

// The key map names acSubject but the dataset selects only acName, so the post has to stop with
// the missing field's name.
TEST_F(UpdateRules, AMappedKeyThatTheDatasetLacksFailsThePost)
{
    EXPECT_THAT([&] { Change(*Subjects(u"acName"_s), u"acName"_s, u"x"_s); },
        testing::ThrowsMessage<EDatabaseError>(testing::HasSubstr("'ACSUBJECT' not found")));
}

TEST_F(UpdateRules, AFailedDeleteGoesToTheUpdateErrorHook)
{
    TDataModule module;
    TnvDataset* subjects = Database.CreateDataset(module);
    subjects->SetSQL(u"select * from tTK_SetSubj"_s);
    subjects->Open();
    // Both deletes below fail on the server. The first runs without a hook and raises the server's
    // error; the second shows that the hook's action turns it into a silent abort.
    Server.Fail({u"delete"_s, 0, testdb::TMatch::Always}, 547, u"In use"_s);
    EXPECT_THROW(subjects->Delete(), EDAError);

    // The hooks are shared beyond this test, so the guard is set up first and clears the hook
    // however the test ends.
    const auto unhook = qScopeGuard([] { DatasetHooks().UpdateError = nullptr; });
    DatasetHooks().UpdateError = [](TDataSet&, const EDatabaseError&, int, int, int& action) {
        action = TDatasetHooks::AbortUpdate;
    };
    EXPECT_THROW(subjects->Delete(), EAbort);
}

} // namespace
} // namespace korvale
