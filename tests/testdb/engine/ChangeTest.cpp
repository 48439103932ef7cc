/*
 * Runs SQL scripts on the test engine and checks inserts, updates, deletes, constraints and
 * transactions. Each test starts from the same two tables, but the cases in one ExpectAnswers list
 * share the data, so their order matters. In an answer, commas separate columns, bars separate
 * rows and results, and an exclamation mark precedes an error number.
 */
#include "testdb/engine/Transcript.h"

namespace korvale::testdb {

class EngineChanges : public TEngineTest {
protected:
    void SetUp() override
    {
        // The rows a and b get the ids 10 and 15 and a stock of 7.
        ASSERT_EQ(Answer(R"(
            create table Item (Id int identity(10, 5) primary key, Code varchar(3) not null unique,
                Stock int default 7 check (Stock >= 0))
            create table Line (Item int references Item, Note varchar(5))
            create unique index OneNote on Line (Note)
            insert Item (Code) values ('a'), ('b'))"),
            "");
    }
};

TEST_F(EngineChanges, WritesRowsAndCountsThem)
{
    // The copies get ids 20 and 25 with stock 8. The join matches item 10 twice, yet it is updated
    // and counted once. After the explicit id 100 the identity goes on from there, to 105. Five
    // items remain at the end: 10, 15, 30, 100 and 105.
    ExpectAnswers({
        {"insert into Item select Code + '2', Stock + 1 from Item select @@rowcount, scope_identity(), @@identity",
            "2,25,25"},
        {"update Item set Stock += Id, Code = upper(Code) where Id < 20 select @@rowcount select Code, Stock from Item",
            "2|A,17|B,22|a2,8|b2,8"},
        {"insert Line values (10, 'x'), (10, 'y') update i set Stock = default from Item i join Line on Item = Id "
         "select @@rowcount, min(Stock) from Item",
            "1,7"},
        {"delete Item output deleted.Code where Id > 15", "a2|b2"},
        {"declare @ids table (Id int) insert Item (Code) output inserted.Id into @ids values ('c') select * from @ids",
            "30"},
        {"set identity_insert Item on insert Item (Id, Code) values (100, 'd') set identity_insert Item off "
         "insert Item (Code) values ('e') select @@identity",
            "105"},
        {"select Code into #codes from Item GO select count(*) from #codes drop table #codes", "5"},
    });
    // The update counts five rows; with nocount on, the delete still reports an entry, but one
    // without a number.
    EXPECT_EQ(Send("update Item set Stock = 1 set nocount on delete Line").Counts,
        (std::vector<std::optional<std::int64_t>>{5, std::nullopt}));
}

TEST_F(EngineChanges, ABrokenRuleUndoesTheWholeStatement)
{
    // 'A ' equals the existing a, as case and trailing blanks do not count, so 'new' from the same
    // statement is undone too. Blanks beyond the column's length are cut without an error, so 'ok'
    // is stored and makes the final count 3. A unique index admits a single null.
    ExpectAnswers({
        {"insert Item (Code) values ('new'), ('A ') select @@error, count(*) from Item", "!2627|2627,2"},
        {"insert Item (Code) values (null)", "!515"},
        {"insert Item (Code) values ('long') insert Item (Code) values ('ok    ')", "!8152"},
        {"insert Item (Id, Code) values (1, 'z')", "!544"},
        {"insert Item values ('z')", "!213"},
        {"update Item set Id = 1", "!8102"},
        {"update Item set Stock = Id - 11 select min(Stock) from Item", "!547|7"},
        {"insert Line values (99, 'x')", "!547"},
        {"insert Line values (10, null) insert Line values (15, null)", "!2601"},
        {"delete from Item select count(*) from Item", "!547|3"},
    });
    EXPECT_EQ(Send("update Item set Code = 'b' where Id = 10").Messages.at(0).Text,
        u"Violation of UNIQUE KEY constraint 'UQ__Item__2'. Cannot insert duplicate key in object 'dbo.Item'. "
        "The duplicate key value is (b)."_s);
}

TEST_F(EngineChanges, TransactionsNestAndRollBack)
{
    // An inner commit only lowers the count, so the outer rollback still undoes the delete.
    // Rolling back to a savepoint keeps what came before it, hence only b is left and the later
    // count is 1. A failed conversion rolls back the open transaction and ends the batch.
    ExpectAnswers({
        {"begin tran begin tran delete Item commit select @@trancount rollback select count(*) from Item", "1|2"},
        {"begin tran delete Item where Id = 10 save tran s delete Item rollback tran s commit select Code from Item",
            "b"},
        {"begin tran create table Gone (a int) rollback select * from Gone", "!208"},
        {"begin tran delete Item select cast('x' as int) GO select @@trancount, count(*) from Item", "!245|0,1"},
        {"commit rollback", "!3902|!3903"},
        {"set xact_abort on begin tran select 1 / 0 select 1 GO select @@trancount", "!8134|0"},
    });
    using enum TTransactionChange;
    // Six statements report four changes, since only the outermost begin and commit count.
    EXPECT_EQ(Send("begin tran begin tran commit commit begin tran rollback").Changes,
        (std::vector{Begun, Committed, Begun, RolledBack}));
}

} // namespace korvale::testdb
