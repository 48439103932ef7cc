/*
 * Calls stored procedures and SQL scripts through the component classes against the fixture's
 * server and compares what comes back: rows, output parameters, result sets, hook texts and log
 * entries. The fixture's constructor creates one table and two procedures, and the tests build on
 * these. THookRecorder collects what the database reports around a call, so it has to exist before
 * the call it is to record. Failures are provoked by a division by zero, an unknown procedure name
 * or a duplicate key.
 */
#include "component/nvdatabase/StoredProc.h"

#include "component/nvdatabase/Recorders.h"
#include "component/nvdatabase/Script.h"
#include "fixtures/BusinessDatabase.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

using testing::ElementsAre;

class FrameworkProcedure : public fixtures::TBusinessDatabaseTest {
protected:
    FrameworkProcedure()
    {
        // GO separates the batches, since a create procedure has to be the first statement of its
        // own. pShare divides integers, so x = 4 gives 3 and x = 0 raises an error. The blanks
        // behind 'a' are there to show that a field is read without them.
        Server.RunScript(u"create table T (id int primary key)\nGO\n"
                         "create procedure pShare @x int, @share int output as\n"
                         "  set @share = 12 / @x select 'a  ' as name union all select 'b' return 7\nGO\n"
                         "create procedure pTwo as select 1 as first select 2 as second"_s);
    }

    // The name is set before the parameter is looked up, because the parameters are those of the
    // named procedure. They are addressed without the @ that the hook texts show.
    std::unique_ptr<TnvStoredProc> Share(int x)
    {
        auto procedure = Database.CreateStoredProc();
        procedure->SetStoredProcName(u"pShare"_s);
        procedure->ParamByName(u"x"_s).SetAsInteger(x);
        return procedure;
    }
};

using FrameworkScript = FrameworkProcedure;

TEST_F(FrameworkProcedure, GivesRowsOutputsAndTimings)
{
    const fixtures::THookRecorder hooks(Database);
    const auto procedure = Share(4);
    procedure->Execute();
    EXPECT_EQ(procedure->FieldByName(u"name"_s).AsString(), u"a"_s);
    EXPECT_EQ(procedure->ParamByName(u"share"_s).AsInteger(), 3);
    // The parameters keep what the last call returned, so the text before this second call already
    // carries 7 and 3, while the one before the first call has both empty.
    procedure->ExecProc();
    EXPECT_THAT(hooks.Timings,
        ElementsAre(u"Before Execute pShare|pShare(@RETURN_VALUE := \r\n@x := 4\r\n@share := )"_s,
            u"After Execute pShare|records: 2"_s,
            u"Before ExecProc pShare|pShare(@RETURN_VALUE := 7\r\n@x := 4\r\n@share := 3)"_s,
            u"After ExecProc pShare|records: 2"_s));
}

TEST_F(FrameworkProcedure, NamingItConnectsTheDefaultDatabase)
{
    Database.Disconnect();
    // No database is passed here. Setting the name is enough to attach the default one and connect
    // it, which the disconnect above makes visible.
    TnvStoredProc procedure;
    procedure.SetStoredProcName(u"pTwo"_s);
    EXPECT_TRUE(Database.Connected());
    procedure.Open();
    // Open stands on the first result set and each OpenNext moves one further, so with two selects
    // the second OpenNext returns false.
    ASSERT_TRUE(procedure.OpenNext());
    EXPECT_EQ(procedure.FieldByName(u"second"_s).AsInteger(), 2);
    EXPECT_FALSE(procedure.OpenNext());
}

TEST_F(FrameworkProcedure, OnlyExecuteHidesAnError)
{
    const fixtures::TScopedLog log;
    const fixtures::THookRecorder hooks(Database);
    // With x = 0 the procedure fails in its division. Execute swallows that, stays inactive and
    // still reports its end with 0 records, whereas ExecProc throws.
    const auto procedure = Share(0);
    procedure->Execute();
    EXPECT_FALSE(procedure->Active());
    EXPECT_EQ(hooks.Timings.last(), u"After Execute pShare|records: 0"_s);
    EXPECT_THROW(procedure->ExecProc(), EMSError);

    procedure->SetStoredProcName(u"pMissing"_s);
    procedure->Execute();
    // From here on Execute throws as well. The error hook still gets the statement, but without
    // the mark of a hidden exception.
    procedure->SetDontHandleException(true);
    EXPECT_THROW(procedure->Execute(), EDAError);

    const QString share = u"Sp. name --> pShare\r\nParameters -->@RETURN_VALUE := \r\n@x := 0\r\n@share := "_s;
    const QString missing = u"Sp. name --> pMissing\r\nParameters -->"_s;
    EXPECT_THAT(hooks.Errors,
        ElementsAre(u"On Execute SQL: %1|Hidden Exception"_s.arg(share),
            u"On Execute SQL: %1|Hidden Exception"_s.arg(missing), u"On Execute SQL: %1|"_s.arg(missing)));
    // Two entries for three errors in the hook: the log takes the hidden ones, and the thrown one
    // is left to the caller.
    EXPECT_THAT(log.Operations(), ElementsAre(u"OnExecute. "_s + share, u"OnExecute. "_s + missing));
    EXPECT_THAT(log.Rows("select SenderName, SenderProp from Log order by AnNo"),
        ElementsAre(u"TnvStoredProc|SP name --> pShare"_s, u"TnvStoredProc|SP name --> pMissing"_s));
}

TEST_F(FrameworkProcedure, OneThatCannotBeFoundIsTimedAsItsCallIsMade)
{
    const fixtures::THookRecorder hooks(Database);
    TnvStoredProc procedure(Database);
    procedure.SetStoredProcName(u"pMissing"_s);
    procedure.Execute();
    EXPECT_THROW(procedure.ExecProc(), EDAError);
    // The parentheses are empty, without even a return value, as no parameters are known for a
    // missing procedure. The ExecProc that throws leaves a Before without an After.
    EXPECT_THAT(hooks.Timings,
        ElementsAre(u"Before Execute pMissing|pMissing()"_s, u"After Execute pMissing|records: 0"_s,
            u"Before ExecProc pMissing|pMissing()"_s));
}

TEST_F(FrameworkProcedure, FetchesPartlyOnlyWithMultipleActiveResultSets)
{
    const auto procedure = Share(1);
    for (const bool multiple : {false, true}) {
        Database.SetMultipleActiveResultSets(multiple);
        procedure->SetFetchAll(false);
        // Without multiple active result sets the request for partial fetching has no effect and
        // FetchAll stays true; with them it becomes false.
        EXPECT_NE(procedure->FetchAll(), multiple);
    }
}

TEST_F(FrameworkProcedure, TheParameterWrapperExpectsAResultInFront)
{
    const auto procedure = Share(1);
    const TnvParamsInterface& params = procedure->ParamsInterface();
    // Index 1 means the first parameter as long as that is not named Result. After the renaming,
    // Result takes index 0, x moves to 1, and return_value finds the one in front.
    EXPECT_EQ(params.Items(1).Name(), u"RETURN_VALUE"_s);
    EXPECT_EQ(params.FindParam(u"return_value"_s), nullptr);

    procedure->Params()[0].SetName(u"Result"_s);
    EXPECT_EQ(params.Items(1).Name(), u"x"_s);
    EXPECT_EQ(&params.ParamByName(u"return_value"_s), &params.Items(0));
}

TEST_F(FrameworkScript, ExpandsMacrosCountsRowsAndIsTimed)
{
    const fixtures::THookRecorder hooks(Database);
    TnvScript script;
    script.SetSQL(u"select 1 insert &Target values (1), (2)"_s);
    script.MacroByName(u"Target"_s).Value = u"T"_s;
    script.Execute();
    // The two inserted rows are what counts as affected, while the hook's one record is the row of
    // the select.
    EXPECT_EQ(script.RowsAffected(), 2);
    EXPECT_THAT(hooks.Timings, ElementsAre(u"Before Execute|"_s + script.SQL(), u"After Execute|Records: 1"_s));
}

TEST_F(FrameworkScript, AFailureBehindResultsIsThrownAndEndsOnlyTheScriptsOwnTransaction)
{
    // The second insert repeats key 1 and fails only after two selects have returned rows, so the
    // error is missed unless all results are read through.
    const QString failing = u"insert T values (1) select 1 select 2 insert T values (1)"_s;
    EXPECT_THROW(Database.ExecScript(u"begin tran "_s + failing), EMSError);
    EXPECT_EQ(Database.TransactionCount(), 0);
    EXPECT_EQ(Stored(u"select count(*) from T"_s), u"0"_s);

    // Here the transaction is the caller's, so the failed script has to leave it open with a count
    // of 1, and the test ends it itself.
    Database.StartTransact();
    EXPECT_THROW(Database.ExecScript(failing), EMSError);
    EXPECT_EQ(Database.TransactionCount(), 1);
    Database.RollBack();
}

} // namespace
} // namespace korvale
