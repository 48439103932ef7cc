/*
 * Checks how the test engine evaluates literals, arithmetic, conversions, dates, comparisons and
 * text functions. Nearly all the tests pair a script with its expected answer, and none needs a
 * table. The cases also pin down which errors end the batch and which end only their own
 * statement.
 */
#include "testdb/engine/Transcript.h"

namespace korvale::testdb {

using EngineExpressions = TEngineTest;

TEST_F(EngineExpressions, LiteralsKeepTheirTypes)
{
    // A letter outside the varchar code page becomes a question mark, while an N literal keeps
    // every character, even 65279. The line comment ends at a bare carriage return, so the 2 after
    // it is still a column.
    ExpectAnswers({
        {"select 1, -2.50, 'it''s', N'čšž😀', 0x0aFF, null", "1,-2.50,it's,čšž😀,0x0AFF,NULL"},
        {"select 'čя', unicode(nchar(65279) + N'x')", "č?,65279"},
        {"select /* a /* nested */ one */ 1 as [a]]b] -- rest\r, 2", "1,2"},
        {"select 'open", "!105"},
    });
}

TEST_F(EngineExpressions, ArithmeticIsExactAndChecked)
{
    // Overflow and division by zero end only their own statement, so select 5 still answers.
    // Halves round away from zero, taking -25 to -30. A case evaluates only the branch it chooses,
    // so its 1 / 0 does no harm.
    ExpectAnswers({
        {"select 7 / 2, -7 % 3, 2 + 3 * 4, 6 & 3, 1 + '2', '1' + '2', 'a' + null", "3,-1,14,2,3,12,NULL"},
        {"select 0.1 + 0.2, 1.5 * 1.5, 1.0 / 3, cast(10 as money) / 4", "0.3,2.25,0.333333,2.5000"},
        {"select 12345678901234567890123456789012.345678 - 0.000001", "12345678901234567890123456789012.345677"},
        {"select round(2.345, 2), round(-25, -1), round(2.349, 2, 1), floor(-1.5), ceiling(1.2), abs(-3), power(2, 10)",
            "2.350,-30,2.340,-2,2,3,1024"},
        {"select 2147483647 + 1 select 1 / 0 select 5", "!8115|!8134|5"},
        {"select case when 1 = 0 then 1 / 0 else 2 end, iif(1 > 2, 'a', 'b')", "2,b"},
        {"select 'a' - 'b'", "!8117"},
    });
}

TEST_F(EngineExpressions, ConversionsFailOnBadInput)
{
    // Bad text for an int ends the batch, so the select after it gives nothing, whereas an
    // overflow lets the next statement run and fail in turn.
    ExpectAnswers({
        {"select cast(' 0000012' as int), cast('' as int), cast(2.9 as int), cast('true' as bit)", "12,0,2,1"},
        {"select cast(2.345 as decimal(5, 2)), cast('abcdef' as varchar(3)), cast('a' as char(3)) + '.'",
            "2.35,abc,a  ."},
        {"select cast('12a' as int) select 'not reached'", "!245"},
        {"select cast('1.5' as int)", "!245"},
        {"select cast('1,5' as decimal(5, 2))", "!8114"},
        {"select cast(256 as tinyint) select cast(1000 as decimal(3, 0))", "!8115|!8115"},
        {"select try_cast('x' as int), convert(varbinary(4), 258), convert(varchar(10), 0x0A, 1)",
            "NULL,0x00000102,0x0A"},
        {"declare @b varbinary(9) = 'text'", "!257"},
        {"select convert(tinyint, parsename(cast(serverproperty('ProductVersion') as varchar(30)), 4))", "15"},
    });
}

TEST_F(EngineExpressions, DatesRoundAndFormat)
{
    // A datetime rounds to 1/300 second: .005 becomes .007, and 23:59:59.999 moves to midnight of
    // the next day. datediff counts boundaries crossed rather than time elapsed, so one minute
    // over midnight is a day. Weeks start on Sunday, which makes 7 January 2024 day 1 of week 2.
    ExpectAnswers({
        {"select convert(varchar, cast('20240131 23:59:59.999' as datetime), 121), "
         "convert(varchar, cast('2024-01-31T08:07:06.005' as datetime), 121)",
            "2024-02-01 00:00:00.000,2024-01-31 08:07:06.007"},
        {"declare @d datetime = convert(datetime, '5.1.2024 8:07', 104) "
         "select convert(varchar, @d, 112), convert(varchar, @d, 4), convert(varchar, @d, 108), cast(@d as varchar)",
            "20240105,05.01.24,08:07:00,Jan  5 2024  8:07AM"},
        {"select dateadd(month, 1, '20240131'), cast('18991230 12:00' as datetime) + 1",
            "2024-02-29 00:00:00.000,1899-12-31 12:00:00.000"},
        {"select datediff(day, '20240101 23:59', '20240102'), datediff(week, '20240106', '20240107'), "
         "datepart(dw, '20240107'), datepart(week, '20240107'), year('19991231')",
            "1,1,1,2,1999"},
        {"select cast('soon' as datetime)", "!241"},
        {"select cast('20230229' as datetime)", "!242"},
    });
}

TEST_F(EngineExpressions, TextComparesWithoutCaseAndTrailingBlanks)
{
    // The sort order treats č and ć as letters after c, so cz comes before both. Trailing blanks
    // are ignored by = but count in a like pattern, so 'a' is not like 'a '.
    ExpectAnswers({
        {"select 1 where 'Čas  ' = N'čAS' and 'c' <> 'č' and ' a' <> 'a' and 'b' in ('A', 'B ')", "1"},
        {"select v from (values ('d'), ('ć'), ('Č'), ('cz'), ('1'), ('?')) t(v) order by v", "?|1|cz|Č|ć|d"},
        {"select 1 where 'Abc  ' like 'a_C' and '5%' like '[0-9][%]' and 'x' like '[^a-c]' and 'a_' like 'a!_' escape "
         "'!'"
         " and 'aXbXc' like '%x%c' and 12 like '1%'",
            "1"},
        {"select 1 where 'ab' like 'a' or 'a' like 'a ' or 'ab' like 'a[_]' or null like '%' or '[' like '['", ""},
    });
}

TEST_F(EngineExpressions, TextFunctions)
{
    // A start of 0 uses up one of the two characters asked for, leaving just a. replicate stops at
    // 8000 bytes unless its input is a max type. isnull keeps the type of its first argument and
    // cuts abc to ab, while coalesce takes the strongest type of all, turning 1 into 1.0.
    ExpectAnswers({
        {"select substring('abcdef', 3, 4), substring('abc', 0, 2), right('000000000000' + cast(41 as varchar), 7)",
            "cdef,a,0000041"},
        {"select len('ab  '), datalength(N'ab '), charindex('B', 'abc'), replace('aBa', 'b', '-'), concat('a', null, "
         "1)",
            "2,6,2,a-a,a1"},
        {"select len(replicate('ab', 9000)), len(replicate(cast('ab' as varchar(max)), 9000))", "8000,18000"},
        {"select isnull(cast(null as varchar(2)), 'abc'), coalesce(null, 1, 2.5), nullif('a', 'A')", "ab,1.0,NULL"},
        {"select left('a', -1)", "!537"},
        {"select length('a')", "!195"},
    });
}

TEST_F(EngineExpressions, LongChainsOfOperatorsWork)
{
    // Builds 300 additions and 300 or-terms, so the sum is 301 and the row depends on the terms
    // after the false first one.
    const QByteArray sql = "select 1" + " + 1"_ba.repeated(300) + " where 1 = 0" + " or 1 = 1"_ba.repeated(300);

    EXPECT_EQ(Answer(sql.constData()), "301");
}

} // namespace korvale::testdb
