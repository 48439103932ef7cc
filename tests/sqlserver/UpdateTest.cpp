/*
 * Edits datasets and checks what reaches the tables, through generated statements, given
 * statements and cached updates. The fixture fills two small tables; tests change rows with Change
 * or directly, then read the result back from the server with Items or Stored rather than trusting
 * the dataset. The last test needs no database and checks how the table to update and its columns
 * are worked out from the text of a query.
 */
#include "ErrorMatchers.h"
#include "fixtures/TestDatabase.h"
#include "platform/Variant.h"
#include "sqlserver/update/UpdateTarget.h"

namespace korvale::fixtures {
namespace {

// Takes field names separated by semicolons, with a QVariantList for several or a bare value for
// one. If Post throws, the dataset is left in its edit.
void Change(TDataSet& dataSet, const QString& fields, const QVariant& values)
{
    dataSet.Edit();
    dataSet.SetFieldValues(fields, values);
    dataSet.Post();
}

class UpdateTest : public TDatabaseTest {
protected:
    UpdateTest()
    {
        // The identity gives a and b the numbers 10 and 11, so the next insert gets 12. The
        // primary key is acCode, not the identity, and tGroup has neither.
        Server.RunScript(uR"(
create table tItem (anQId int identity(10, 1), acCode varchar(5) primary key, [ac Name] nvarchar(9), anGroup int default 1)
create table tGroup (anGroup int, acTitle varchar(9), adSince datetime)
GO
insert into tItem (acCode, [ac Name]) values ('a', 'Apple'), ('b', 'Bean')
insert into tGroup values (1, 'Food', '2024-01-31T08:07:06.003'), (2, null, null)
)"_s);
    }

    QString Items() { return Stored(u"select * from tItem order by anQId"_s); }
};

TEST_F(UpdateTest, GeneratedStatementsInsertChangeAndDelete)
{
    const auto items = OpenQuery(u"select * from dbo.tItem order by acCode"_s);
    items->SetRefreshOptions(TRefreshOption::roAfterInsert);

    // Changes a column behind the dataset's back. The later update must write only the edited
    // columns, so this 2 survives on the server, while the dataset learns of it only from
    // RefreshRecord.
    Server.RunScript(u"update tItem set anGroup = 2 where acCode = 'a'"_s);
    Change(*items, u"acCode;ac Name"_s, QVariantList{u"z"_s, u"Žito'"_s});
    items->Next();
    items->Delete();
    // The unassigned first value leaves the identity to the server; the refresh after insert then
    // brings back 12 and the default group 1.
    items->AppendRecord({Unassigned(), u"c"_s});

    EXPECT_EQ(Items(), u"10,z,Žito',2;12,c,NULL,1"_s);
    EXPECT_EQ(items->FieldByName(u"anQId"_s).AsInteger(), 12);
    EXPECT_EQ(items->FieldByName(u"anGroup"_s).AsInteger(), 1);

    items->First();
    items->RefreshRecord();
    EXPECT_EQ(items->FieldByName(u"anGroup"_s).AsInteger(), 2);
}

TEST_F(UpdateTest, TheRowIsFoundByIdentityOrWholeWhereThereIsNoKey)
{
    // The key acCode is not selected, so the identity finds the row; the handler sees its old
    // value, 10, among the parameters.
    const auto items = OpenQuery(u"select anQId, anGroup from tItem"_s);
    items->AfterUpdateExecute = [&](TDataSet&, TStatementTypes types, TParams& params) {
        EXPECT_EQ(types, TStatementType::stUpdate);
        EXPECT_EQ(params.ParamByName(u"OLD_anQId"_s).AsInteger(), 10);
    };
    Change(*items, u"anGroup"_s, 5);
    EXPECT_EQ(Items(), u"10,a,Apple,5;11,b,Bean,1"_s);

    const auto groups = OpenQuery(u"select * from tGroup"_s);
    // With no key or identity the row is matched on all its columns. The second row has nulls,
    // which must match as null, and the first a datetime that must compare equal to what was read.
    for (; !groups->Eof(); groups->Next())
        Change(*groups, u"acTitle"_s, u"T%1"_s.arg(groups->RecNo()));
    EXPECT_EQ(Stored(u"select acTitle from tGroup"_s), u"T1;T2"_s);
}

TEST_F(UpdateTest, RefusesToWriteARowThatItCannotTellFromOthers)
{
    // Both rows have group 1, so an update by this column alone would change two rows; the post
    // fails and neither is touched.
    const auto items = OpenQuery(u"select anGroup from tItem"_s);
    EXPECT_THAT([&] { Change(*items, u"anGroup"_s, 5); }, FailsWithText("do not identify a row"));
    EXPECT_EQ(Items(), u"10,a,Apple,1;11,b,Bean,1"_s);
}

TEST_F(UpdateTest, AJoinWritesOnlyItsOwnTable)
{
    // The aliases are crossed on purpose: [ac Name] shows the group's title and acText shows the
    // item's real [ac Name]. Drink is therefore not written, and Ale goes to the item.
    const auto items = NewQuery(u"select g.acTitle as [ac Name], i.acCode, i.[ac Name] acText from tGroup g "
                                "join tItem i on i.anGroup = g.anGroup order by i.acCode"_s);
    items->Options().UpdatingTable = u"tItem"_s;
    items->Options().KeyFields = u"acCode"_s;
    items->Open();
    Change(*items, u"ac Name;acText"_s, QVariantList{u"Drink"_s, u"Ale"_s});

    EXPECT_EQ(Items(), u"10,a,Ale,1;11,b,Bean,1"_s);
}

TEST_F(UpdateTest, GivenStatementsTakeNewOldAndOwnValues)
{
    const auto items = NewQuery(u"select * from tItem where anGroup = :group order by acCode"_s);
    items->ParamByName(u"group"_s).SetAsInteger(1);
    // New and old values come from the row and :group from the query's own parameter. Changing a
    // to x stores x + a = xa and group 1 + 1 = 2, and the trailing select returns xa to the
    // dataset.
    items->SetSQLUpdate(u"update tItem set acCode = :acCode + :OLD_acCode, anGroup = :group + 1 where anQId = :anQId; "
                        "select acCode from tItem where anQId = :anQId"_s);
    // The text ends in a line comment, so anything added to fetch the new identity has to start on
    // a new line.
    items->SetSQLInsert(u"insert into tItem (acCode) values (:acCode) -- the rest has defaults"_s);
    items->SetSQLDelete(u"delete from tItem"_s);
    TMSUpdateSQL shared;
    // The update object's delete takes precedence over the query's own, which would empty the
    // table; its unknown parameter makes the call fail. It has no update or insert, so the query's
    // are used for those.
    shared.Delete = u"delete from tItem where acCode = :acTypo"_s;
    items->SetUpdateObject(&shared);
    items->Options().ReturnParams = true;
    items->Open();

    Change(*items, u"acCode"_s, u"x"_s);
    EXPECT_EQ(items->FieldByName(u"acCode"_s).AsString(), u"xa"_s);
    items->AppendRecord({Unassigned(), u"c"_s});
    EXPECT_EQ(items->FieldByName(u"anQId"_s).AsInteger(), 12);
    EXPECT_THAT([&] { items->Delete(); }, FailsWithText("acTypo"));
    EXPECT_EQ(Items(), u"10,xa,Apple,2;11,b,Bean,1;12,c,NULL,1"_s);
}

TEST_F(UpdateTest, AFailedPostKeepsTheEdit)
{
    const auto items = OpenQuery(u"select * from tItem order by acCode"_s);
    EXPECT_THAT([&] { Change(*items, u"acCode"_s, u"b"_s); }, FailsWithCode(2627));
    EXPECT_TRUE(items->IsEditing());

    // The edit is still open after the duplicate key error, so the same Post can be tried again,
    // now with no row left to match. StrictUpdate decides whether zero updated records is an
    // error.
    Server.RunScript(u"delete from tItem"_s);
    EXPECT_THAT([&] { items->Post(); }, FailsWithText("Found 0 records"));
    items->Options().StrictUpdate = false;
    items->Post();
    EXPECT_FALSE(items->IsEditing());
}

TEST_F(UpdateTest, CachedUpdatesReachTheServerWhenApplied)
{
    const auto items = OpenQuery(u"select * from tItem order by acCode"_s);
    items->SetCachedUpdates(true);
    Change(*items, u"acCode"_s, u"x"_s);
    // The second change must still find the row by its original key a, because x never reached the
    // server.
    Change(*items, u"acCode"_s, u"y"_s);
    items->Next();
    items->Delete();
    items->AppendRecord({Unassigned(), u"c"_s});
    EXPECT_EQ(Items(), u"10,a,Apple,1;11,b,Bean,1"_s);

    items->ApplyUpdates();
    EXPECT_EQ(Items(), u"10,y,Apple,1;12,c,NULL,1"_s);
    EXPECT_EQ(items->FieldByName(u"anQId"_s).AsInteger(), 12);
}

TEST(UpdateTarget, TellsTheTablesColumnsFromTheRest)
{
    struct TCase {
        QString Sql;
        QString UpdatingTable;
        QString Table;
        QString Columns; ///< Of the result's columns a, b and b_1.
    };
    // Columns lists the table column behind a, b and b_1 in turn, blank where there is none. In
    // the first case a is itself, b is x and b_1 has no match, giving "a,x,". An expression such
    // as isnull(b, 0) has no column to write to.
    const TCase cases[] = {
        {u"select top (1 + 1) a, x as b from db..[t 1] with (nolock)"_s, {}, u"db..[t 1]"_s, u"a,x,"_s},
        {u"select distinct top 5 a = t.x, isnull(b, 0) b from t"_s, {}, u"t"_s, u"x,,"_s},
        {u"select a + 1 as a, o.b, m.b from t as m left join o on 1 = 1"_s, {}, u"t"_s, u",,"_s},
        {u"select m.*, o.b from t m, o"_s, u"dbo.t"_s, u"dbo.t"_s, u"a,,b_1"_s},
        {u"select * from o join t on 1 = 1"_s, u"t"_s, u"t"_s, u"a,,b_1"_s},
        {u"select v.a, v.b from v"_s, u"t"_s, u"t"_s, u"a,b,"_s},
        {u"exec p"_s, u"t"_s, u"t"_s, u"a,b,b_1"_s},
    };
    const QStringList names{u"a"_s, u"b"_s, u"b_1"_s};
    for (const TCase& row : cases) {
        const TUpdateTarget target(row.Sql, row.UpdatingTable);
        QStringList columns;
        for (const QString& name : names)
            columns << target.ColumnOf(name, names);
        EXPECT_EQ(target.Table().Text(), row.Table);
        EXPECT_EQ(columns.join(u','), row.Columns) << row.Sql.toStdString();
    }
    EXPECT_THAT([] { TUpdateTarget(u"select * from (select 1 a) d"_s, {}); }, FailsWithText("not known"));
}

} // namespace
} // namespace korvale::fixtures
