/*
 * Checks control flow, procedure calls and error reports by running T-SQL on a fresh engine.
 * Script tables go through ExpectAnswers, whose cases share one session, so a procedure created by
 * one case is there for the next. The last two tests bypass the table: one hands typed arguments
 * to sp_executesql, the other reads the fields of a message.
 */
#include "testdb/engine/Transcript.h"

namespace korvale::testdb {

using EngineProcedures = TEngineTest;

TEST_F(EngineProcedures, ControlFlow)
{
    // The loop skips 2 and stops after 6, which would give 13456, but varchar(4) keeps 1345.
    // Severity 10 yields its text and severity 16 an error number, yet the batch runs on until
    // return, so 2 is not selected.
    ExpectAnswers({
        {"declare @i int = 0, @s varchar(4) = '' "
         "while 1 = 1 begin set @i += 1 if @i = 2 continue; else if @i > 6 break set @s = @s + str(@i, 1) end select "
         "@s",
            "1345"},
        {"declare @s varchar(9) = '' select @s = @s + v from (values ('a'), ('b')) t(v) select @s = 'x' where 1 = 0 "
         "print @s",
            "ab"},
        {"if object_id('dbo.f') is not null   SELECT dbo.f() else   SELECT 0", "0"},
        {"raiserror('%s has %d%%', 10, 1, 'it', 5) raiserror('bad', 16, 1) select 1 return select 2",
            "it has 5%|!50000|1"},
        {"begin try select 1 / 0 select 1 end try begin catch select error_number(); throw end catch select 2",
            "8134|!8134"},
    });
}

TEST_F(EngineProcedures, CallsPassArgumentsAndResults)
{
    // Twice passes 4 * 2 = 8 back through its output parameter and 7 as its status. Late is
    // refused before its batch runs, so no 1 appears. Fact(20) still fits a bigint, while Fact(40)
    // recurses past the nesting limit of 32.
    ExpectAnswers({
        {"create procedure dbo.Twice @n int, @by int = 2, @result int = null output as "
         "begin set @result = @n * @by; select 'ran'; return 7 end",
            ""},
        {"declare @r int, @status int exec @status = Twice 4, @result = @r output select @r, @status", "ran|8,7"},
        {"exec Twice exec Twice 1, 2, 3, 4 exec Twice @x = 1 exec Missing", "!201|!8144|!8145|!2812"},
        {"select 1 create procedure Late as return", "!111"},
        {"create function Fact(@n int) returns bigint as begin if @n < 2 return 1 return @n * dbo.Fact(@n - 1) end GO "
         "select dbo.Fact(v) from (values (3), (20)) t(v) select dbo.Fact(40)",
            "6|2432902008176640000|!217"},
        {"create proc Broken as select * from Missing select 1 GO exec Broken select 2", "!208|2"},
        {"exec('create table #local (a int)') select * from #local", "!208"},
    });
}

TEST_F(EngineProcedures, ParameterisedStatementsConvertToTheDeclaredTypes)
{
    const TSqlType text{TTypeKind::NVarChar, 4000};
    // The value a'b goes in by position and is padded to char(5). Since len ignores the two
    // trailing spaces, 3 comes back in the named output argument.
    std::vector<TArgument> arguments{{{}, text, u"select '[' + @key + ']' set @length = len(@key)"_s},
        {{}, text, u"@key char(5), @length int output"_s}, {{}, text, u"a'b"_s}, {u"@length"_s, text, {}, true}};
    TTranscript transcript;

    EXPECT_EQ(FSession->CallProcedure(u"sp_executesql"_s, arguments, transcript), 0);

    EXPECT_EQ(transcript.Text(), u"[a'b  ]"_s);
    EXPECT_EQ(ValueText(arguments[3].Value), u"3"_s);
}

TEST_F(EngineProcedures, AnErrorNamesItsProcedureAndLine)
{
    // The line is counted in the batch that created the procedure, not in the one that calls it.
    const TMessage error = Send("create proc Fails as\n\nraiserror('no', 16, 3) GO exec Fails").Messages.at(0);

    EXPECT_EQ(error.Procedure, u"Fails"_s);
    EXPECT_EQ(error.Line, 3);
    EXPECT_EQ(error.State, 3);
}

} // namespace korvale::testdb
