/*
 * Runs stored procedures through a single TMSStoredProc against the test database and checks the
 * rows, output parameters, return value and errors that come back. The fixture's constructor
 * creates the procedures and attaches the connection, so a test only names a procedure, fills
 * parameters and executes. The name has to be set first, because the parameters are then looked up
 * without the test ever declaring them. Giving the same component another name replaces its
 * parameter list.
 */
#include "ErrorMatchers.h"
#include "fixtures/TestDatabase.h"
#include "platform/Variant.h"
#include "sqlserver/MSStoredProc.h"

namespace korvale::fixtures {
namespace {

class StoredProcTest : public TDatabaseTest {
protected:
    StoredProcTest()
    {
        // GO splits the script into batches, which it needs because create procedure must be the
        // first statement of its batch.
        Server.RunScript(uR"(
create procedure pPrice @acName nvarchar(20), @anAmount money output, @acText varchar(30) output,
    @adWhen datetime output, @acNothing varchar(5) output, @anUnset int,
    @anExact decimal(18,0) output, @acLong nvarchar(max) output, @aiBytes varbinary(3) output as
begin
    select @acName as acName, @anUnset as anUnset
    select 'second' as acOther
    set @anAmount = @anAmount * 2
    set @acText = 'račun ' + @acName
    set @adWhen = '2024-01-31T08:07:06'
    set @acNothing = null
    set @anExact = 123456789012345678
    set @acLong = @acLong + @acLong
    set @aiBytes = 0x00FF
    return 7
end
GO
create procedure pPlain as return 3
GO
create procedure pDoubles @acList varchar(8000) output as set @acList = @acList + @acList
GO
create procedure pRefuses as begin select 1 as anOne raiserror('Refused', 16, 1) end
)"_s);
        Procedure.SetConnection(&Connection);
    }

    TMSStoredProc Procedure;
};

TEST_F(StoredProcTest, FindsItsParametersAndReturnsRowsOutputsAndTheReturnValue)
{
    Procedure.SetStoredProcName(u"[dbo].[pPrice]"_s);
    Procedure.ParamByName(u"acName"_s).SetValue(u"č'1"_s);
    Procedure.ParamByName(u"anAmount"_s).SetValue(1.2345);
    Procedure.ParamByName(u"acNothing"_s).SetValue(u"x"_s);
    // 3000 characters become 6000 in the procedure, more than the 4000 that a sized nvarchar can
    // hold, so the value must travel as nvarchar(max) both ways.
    Procedure.ParamByName(u"acLong"_s).SetValue(QString(3000, u'ž'));
    // Forgets whatever the setup above has sent, so the count of one covers ExecProc alone.
    Server.ClearRequests();
    Procedure.ExecProc();

    ASSERT_EQ(Server.Requests().size(), 1U);
    EXPECT_EQ(Server.Requests()[0].Kind, testdb::TRequestKind::Procedure);
    EXPECT_EQ(Procedure.FieldByName(u"acName"_s).AsString(), u"č'1"_s);
    EXPECT_TRUE(Procedure.FieldByName(u"anUnset"_s).IsNull());
    EXPECT_EQ(Procedure.Params()[0].Name(), u"RETURN_VALUE"_s);
    EXPECT_EQ(Procedure.Params()[0].AsInteger(), 7);
    // 1.2345 doubled is 2.4690, which is 24690 in the ten-thousandths that FromScaled takes.
    EXPECT_EQ(Procedure.ParamByName(u"anAmount"_s).AsCurrency(), TCurrency::FromScaled(24690));
    EXPECT_EQ(Procedure.ParamByName(u"acText"_s).AsString(), u"račun č'1"_s);
    EXPECT_EQ(Procedure.ParamByName(u"adWhen"_s).AsDateTime(), EncodeDateTime(2024, 1, 31, 8, 7, 6));
    EXPECT_TRUE(Procedure.ParamByName(u"acNothing"_s).IsNull());
    EXPECT_EQ(Procedure.ParamByName(u"anExact"_s).AsLargeInt(), 123456789012345678);
    EXPECT_TRUE(Procedure.ParamByName(u"acLong"_s).AsString() == QString(6000, u'ž'));
    EXPECT_EQ(Procedure.ParamByName(u"aiBytes"_s).AsBytes(), QByteArray("\0\xFF", 2));
    // The outputs and the return value were readable above while the second result set was still
    // waiting to be opened.
    ASSERT_TRUE(Procedure.OpenNext());
    EXPECT_EQ(Procedure.FieldByName(u"acOther"_s).AsString(), u"second"_s);

    Procedure.SetStoredProcName(u"pPlain"_s);
    Procedure.ExecProc();
    EXPECT_FALSE(Procedure.Active());
    ASSERT_EQ(Procedure.Params().Count(), 1);
    EXPECT_EQ(Procedure.Params()[0].AsInteger(), 3);
}

TEST_F(StoredProcTest, TheLongestVarcharOutputComesWhole)
{
    Procedure.SetStoredProcName(u"pDoubles"_s);
    // The pair repeated 2000 times is 4000 characters, and the procedure doubles it to 8000,
    // exactly the declared limit of the output.
    Procedure.ParamByName(u"acList"_s).SetValue(u"ač"_s.repeated(2000));
    Procedure.ExecProc();
    EXPECT_TRUE(Procedure.ParamByName(u"acList"_s).AsString() == u"ač"_s.repeated(4000));
}

TEST_F(StoredProcTest, OpensLikeAQuery)
{
    Procedure.SetStoredProcName(u"pPrice"_s);
    Procedure.Open();
    EXPECT_EQ(Procedure.RecordCount(), 1);
    EXPECT_THAT([&] { Procedure.ParamByName(u"acUnknown"_s); }, FailsWithText("acUnknown"));
}

TEST_F(StoredProcTest, FailsClearly)
{
    // Returns a callable, so nothing runs until the matcher invokes it; the inner lambda copies
    // the name because the reference parameter is gone by then.
    const auto call = [&](const QString& name) {
        return [this, name] {
            Procedure.SetStoredProcName(name);
            Procedure.ExecProc();
        };
    };
    // pRefuses returns a row before it raises, so an error that follows a result set must still
    // surface.
    EXPECT_THAT(call(u"pRefuses"_s), FailsWithText("Refused"));
    EXPECT_THAT(call(u"pMissing"_s), FailsWithCode(2812));
    EXPECT_THAT(call({}), FailsWithText("is empty"));
    // Text after the name, an unclosed bracket and a missing last part each keep the string from
    // being one procedure name.
    for (const QString& name : {u"pPlain}; drop table tSV_SysParam --"_s, u"[pPlain"_s, u"dbo."_s})
        EXPECT_THAT(call(name), FailsWithText("is not the name"));
}

} // namespace
} // namespace korvale::fixtures
