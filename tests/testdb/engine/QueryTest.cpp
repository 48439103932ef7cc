/*
 * Runs queries against two small tables and compares rows, error numbers and column descriptions
 * with those expected. The fixture fills the tables anew for each test, so the expected answers
 * all trace back to its seven rows. Within a test the cases run in order on one session, and a
 * view, function or procedure made by a case stays for those after it.
 */
#include "testdb/engine/Transcript.h"

namespace korvale::testdb {

class EngineQueries : public TEngineTest {
protected:
    void SetUp() override
    {
        // Firm gets the Ids 1 to 4 in the order of the insert. The odd rows matter: 'lj' must
        // equal 'LJ' without regard to case, KP has no firm, and Delta has neither town nor debt.
        // A failed assertion here keeps the test body from running.
        ASSERT_EQ(Answer(R"(
            create table Town (Code char(2) primary key, Name varchar(20) not null)
            create table Firm (Id int identity primary key, Name nvarchar(20), Town char(2), Debt decimal(9, 2))
            insert Town values ('LJ', 'Ljubljana'), ('MB', 'Maribor'), ('KP', 'Koper')
            insert Firm values ('Alfa', 'lj', 9.5), ('beta', 'LJ', 100), ('Gama', 'MB', -20), ('Delta', null, null))"),
            "");
    }
};

TEST_F(EngineQueries, JoinsAndSubqueries)
{
    // KP is the town without a firm, so it is what the outer join and "not exists" find, and its
    // scalar subqueries give NULL. The derived table holds Ids 2 and 1, the two largest debts, of
    // which "between 2 and 3" leaves 2. The last case fails because a scalar subquery may return
    // one row at most.
    ExpectAnswers({
        {"select f.Name, t.Name from dbo.[Firm] f with (nolock) join Town as t on Code = Town where Debt > 10",
            "beta,Ljubljana"},
        {"select Code from Town t left join Firm f on f.Town = t.Code where Id is null option(fast 100)", "KP"},
        {"select Code from Town t where not exists (select * from Firm where Town = t.Code)", "KP"},
        {"select Code from Town where Code in (select Town from Firm) order by 1", "LJ|MB"},
        {"select (select max(Debt) from Firm where Town = Code) from Town order by Code", "NULL|100.00|-20.00"},
        {"select (select top 1 Name from Firm where Town = Code order by Id desc) from Town order by Code",
            "NULL|beta|Gama"},
        {"select d.* from (select top 2 Id n from Firm order by Debt desc) d where n between 2 and 3", "2"},
        {"select Name from Firm where Name like 'B%' or Name like 'ga[l-m]_'", "beta|Gama"},
        {"select (select Id from Firm)", "!512"},
    });
}

TEST_F(EngineQueries, GroupsSortsAndUnites)
{
    // Aggregates skip nulls, so count(distinct Town) is 2, while "select distinct" keeps the null
    // as a row and gives 3. avg(Id) is 10 / 4 in integers, hence 2. Nulls sort first: by Debt the
    // order is Delta, Gama, Alfa, beta, and offset 1 with two rows gives Gama and Alfa. The union
    // turns its integers into decimals and drops the second 1.
    ExpectAnswers({
        {"select upper(Town), count(*), sum(Debt), avg(Debt) from Firm group by upper(Town) having count(Debt) > 0 "
         "order by 1",
            "LJ,2,109.50,54.750000|MB,1,-20.00,-20.000000"},
        {"select count(distinct Town), avg(Id), min(Name), sum(Id) from Firm", "2,2,Alfa,10"},
        {"select count(*), sum(Debt) from Firm where 1 = 0", "0,NULL"},
        {"select count(*) from (select distinct Town from Firm) d", "3"},
        {"select Name from Firm order by Debt, Id offset 1 rows fetch next 2 rows only", "Gama|Alfa"},
        {"select Id as n from Firm where Id < 3 union select 1.5 union select 1 order by n desc", "2.0|1.5|1.0"},
        {"select top 2 row_number() over (order by Name desc), Name from Firm order by 1", "1,Gama|2,Delta"},
    });
}

TEST_F(EngineQueries, CommonTablesViewsAndTableFunctions)
{
    // Building 200 rows takes 199 recursive steps, more than the default limit of 100. Without the
    // option the query ends in error 530 and no count; with maxrecursion 0 the cross join yields
    // 200 * 200 rows.
    ExpectAnswers({
        {"with n(i) as (select 1 union all select i + 1 from n where i < 200) "
         "select count(*) from n a cross join n b option (maxrecursion 0)",
            "40000"},
        {"with n(i) as (select 1 union all select i + 1 from n where i < 200) select count(*) from n", "!530"},
        {"create view Debtor as select Name, Debt from Firm where Debt > 0 GO select Name from Debtor order by Debt",
            "Alfa|beta"},
        {"create function InTown(@code char(2)) returns table as return (select Id from Firm where Town = @code) GO "
         "select Id from InTown('mb')",
            "3"},
    });
}

TEST_F(EngineQueries, RefusesWhatSqlServerRefuses)
{
    // Each answer is an error number alone, so no row may come out before the refusal. "select 1
    // select @missing" shows this best: the undeclared variable stops the whole batch, including
    // the select in front of it.
    ExpectAnswers({
        {"select Missing from Firm", "!207"},
        {"select * from Missing", "!208"},
        {"select Name from Firm, Town", "!209"},
        {"select Firm.Id from Firm f", "!4104"},
        {"select Id n from Firm where n = 1", "!207"},
        {"select 1 select @missing", "!137"},
        {"select * from Firm order by Name, Firm.name desc", "!169"},
        {"select * from Firm limit 1", "!102"},
        {"select Name, count(*) from Firm group by Town", "!8120"},
        {"select Id from Firm where count(*) > 1", "!147"},
        {"select distinct Town from Firm order by Id", "!145"},
        {"select * from (select Id from Firm order by Id) d", "!1033"},
        {"select * from (select Id + 1 from Firm) d", "!8155"},
        {"select Id from Firm where Id", "!4145"},
        {"select 'a' || 'b'", "!102"},
        {"select Id from Firm where Name = 1", "!245"},
        {"merge Firm using Town on 1 = 1", "!40517"},
    });
}

TEST_F(EngineQueries, DescribesColumns)
{
    const auto columns =
        Send("select Id, t.Name, t.Name + Code as Both from Firm left join Town t on 1 = 0").LastColumns;

    // An assertion, because the lines below index the columns.
    ASSERT_EQ(columns.size(), 3U);
    EXPECT_TRUE(columns[0].Identity && !columns[0].Nullable && !columns[0].Computed);
    // Town.Name is declared not null, but the left join can supply nulls for it.
    EXPECT_TRUE(columns[1].Nullable);
    EXPECT_EQ(columns[2].Name, u"Both"_s);
    // varchar(20) + char(2) makes varchar(22).
    EXPECT_EQ(columns[2].Type, (TSqlType{TTypeKind::VarChar, 22}));
    EXPECT_TRUE(columns[2].Computed);
}

TEST_F(EngineQueries, CatalogueListsParametersAndKeys)
{
    // max_length counts bytes, so nvarchar(5) shows 10. An object_id is not predictable, hence
    // sign() around it. '#t' without tempdb is looked up in the current database and gives NULL,
    // as does Firm when a procedure is asked for.
    ExpectAnswers({
        {"create proc p @a nvarchar(5), @b money output as return GO "
         "select name, type_name(system_type_id), max_length, is_output from sys.parameters "
         "where object_id = object_id('[dbo].[P]') order by parameter_id",
            "@a,nvarchar,10,0|@b,money,8,1"},
        {"sp_pkeys @table_name = 'town'", "business,dbo,Town,Code,1,PK__Town__1"},
        {"create table #t (a int) select sign(object_id('tempdb..#t')), object_id('#t'), object_id('Firm', 'P')",
            "1,NULL,NULL"},
    });
}

} // namespace korvale::testdb
