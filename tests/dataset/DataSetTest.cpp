/*
 * Pins down how a dataset moves, fetches, edits, posts and caches changes. Most tests run on
 * Items, a memory table with Ids 1 to 5; the fetching and writing tests use TNumbers, which
 * delivers numbered rows in portions, can be told to fail, and lists the writes it accepts in
 * Writes. Many expectations depend on the current record left by the step before, so the order of
 * calls within a test matters.
 */
#include "dataset/Tables.h"

namespace korvale::fixtures {
namespace {

using enum TDataSetState;

using Navigation = TItemsTest;

TEST_F(Navigation, BofAndEofAreSetByRunningIntoAnEnd)
{
    EXPECT_TRUE(Items.Bof());
    // Landing exactly on the last record does not set Eof; only the attempt to go past it does.
    // MoveBy returns the steps really taken, so the extreme arguments below must be cut short
    // without overflowing.
    EXPECT_EQ(Items.MoveBy(4), 4);
    EXPECT_FALSE(Items.Bof() || Items.Eof());
    Items.Next();
    EXPECT_TRUE(Items.Eof());
    EXPECT_EQ(Id(), 5);
    EXPECT_EQ(Items.MoveBy(INT_MIN), -4);
    EXPECT_TRUE(Items.Bof() && !Items.Eof());
    Items.SetRecNo(3);
    EXPECT_EQ(Items.MoveBy(INT_MAX), 2);

    Items.Clear();
    Items.Last();
    // An empty dataset is at both ends at once, has record number 0 and reads its fields as null,
    // but has nothing to delete.
    EXPECT_TRUE(Items.Bof() && Items.Eof() && Items.IsEmpty() && Field(u"Id").IsNull());
    EXPECT_EQ(Items.RecNo(), 0);
    EXPECT_THROW(Items.Delete(), EDatabaseError);
    Items.Close();
    EXPECT_THROW(Items.First(), EDatabaseError);
}

TEST_F(Navigation, ABookmarkFollowsItsRecordUntilThatIsGone)
{
    Items.SetRecNo(4);
    const TBookmark fourth = Items.Bookmark();
    Items.First();
    const TBookmark first = Items.Bookmark();
    Items.Delete();
    Items.SetIndexFieldNames(u"Name"_s);
    Items.GotoBookmark(fourth);
    EXPECT_EQ(Id(), 4);
    // Sorted by name, "007" comes first, so the bookmark finds Id 4 at number 1 instead of 4. It
    // follows the record and not the position.
    EXPECT_EQ(Items.RecNo(), 1);
    EXPECT_THROW(Items.GotoBookmark(first), EDatabaseError);
    Items.Close();
    Items.Open();
    EXPECT_FALSE(Items.BookmarkValid(fourth));
}

TEST(Fetching, RowsAreFetchedOnlyWhenNeeded)
{
    TNumbers numbers;
    numbers.Open();
    EXPECT_EQ(numbers.RecordCount(), 10);
    // Id 11 is not among the 10 rows fetched by Open, so Locate brings in the next 10 and stops
    // there.
    EXPECT_TRUE(numbers.Locate(u"Id"_s, 11));
    EXPECT_EQ(numbers.RecordCount(), 20);
    numbers.SetFilter(u"Id > 21"_s);
    numbers.SetFiltered(true);
    // Filtering moves to the first match and fetches no further than needed to find it. Sorting
    // does need every row, and keeps the record: of 35 rows in falling order, Id 22 is number 35 -
    // 22 + 1 = 14.
    EXPECT_EQ(numbers.Fields()[0].AsInteger(), 22);
    EXPECT_FALSE(numbers.Fetched());
    numbers.SetIndexFieldNames(u"Id DESC"_s);
    EXPECT_TRUE(numbers.Fetched());
    EXPECT_EQ(numbers.RecNo(), 14);

    numbers.Total = 200;
    numbers.Refresh();
    // Refresh keeps the record number and not the Id: number 14 of 200 falling rows is 200 - 14 +
    // 1 = 187.
    EXPECT_EQ(numbers.Fields()[0].AsInteger(), 187);
}

TEST(Fetching, AFailureNeverPassesForTheEndOfTheRows)
{
    TNumbers numbers;
    numbers.FailAtRow = 3;
    EXPECT_THROW(numbers.Open(), EDatabaseError);
    EXPECT_FALSE(numbers.Active());
    // An Open that fails part of the way must undo itself: the source is closed once, and neither
    // fields nor rows remain.
    EXPECT_EQ(numbers.Closes, 1);
    EXPECT_EQ(numbers.FieldCount() + numbers.RecordCount(), 0);

    numbers.FailAtRow = 14;
    numbers.Open();
    EXPECT_THROW(numbers.Last(), EDatabaseError);
    // Rows 1 to 13 arrived before the failure and stay usable. Eof and Fetched remain false, or a
    // caller would take 13 rows for the whole result.
    EXPECT_EQ(numbers.RecordCount(), 13);
    EXPECT_FALSE(numbers.Eof() || numbers.Fetched());
}

using Editing = TItemsTest;

TEST_F(Editing, EventsFireInOrder)
{
    QStringList fired;
    const std::pair<TDataSetNotifyEvent*, QString> events[] = {{&Items.BeforeInsert, u"<insert"_s},
        {&Items.AfterInsert, u"insert>"_s}, {&Items.OnNewRecord, u"new"_s}, {&Items.BeforeEdit, u"<edit"_s},
        {&Items.AfterEdit, u"edit>"_s}, {&Items.BeforePost, u"<post"_s}, {&Items.AfterPost, u"post>"_s},
        {&Items.BeforeCancel, u"<cancel"_s}, {&Items.AfterCancel, u"cancel>"_s}, {&Items.BeforeDelete, u"<delete"_s},
        {&Items.AfterDelete, u"delete>"_s}, {&Items.BeforeScroll, u"<scroll"_s}, {&Items.AfterScroll, u"scroll>"_s}};
    for (const auto& [event, name] : events)
        *event = [&fired, name = name](TDataSet&) { fired.append(name); };

    Items.AppendRecord({6});
    Items.Edit();
    Items.Delete();
    Items.Edit();
    Items.Prior();
    // Delete during an edit fires no cancel events. Prior after an Edit without changes cancels
    // that edit before it scrolls, where a changed record would be posted.
    EXPECT_EQ(fired.join(u' '),
        u"<insert <scroll new insert> scroll> <post post> <edit edit> <delete <scroll delete> scroll> "
        "<edit edit> <cancel cancel> <scroll scroll>"_s);
}

TEST_F(Editing, MovingPostsAChangeAndDropsAnUntouchedInsert)
{
    // Values set in OnNewRecord do not count as changes, so the first Insert is dropped by Next
    // although its Id is filled. The second has a Name typed in and is posted with Id 9 in front
    // of record 3.
    Items.OnNewRecord = [this](TDataSet&) { Field(u"Id").SetAsInteger(9); };
    Items.SetRecNo(2);
    Items.Insert();
    EXPECT_EQ(Items.InsertRecNo(), 2);
    Items.Next();
    EXPECT_EQ(Id(), 3);
    Items.Insert();
    Field(u"Name").SetAsString(u"new"_s);
    Items.Next();
    EXPECT_EQ(Id(), 3);
    EXPECT_EQ(ColumnText(Items), u"1,2,9,3,4,5"_s);
}

TEST_F(Editing, OldValuesLastUntilThePostAndCancelRestoresThem)
{
    TField& name = Field(u"Name");
    EXPECT_THROW(name.SetAsString(u"x"_s), EDatabaseError);
    Items.Edit();
    name.SetAsString(u"DLETO"_s);
    // Storing the same 1.5 again makes the field Modified, since it was assigned, but not
    // ValueChanged, since old and new values are equal.
    Field(u"Qty").SetAsFloat(1.5);
    EXPECT_EQ(name.OldValue(), u"Dleto"_s);
    EXPECT_TRUE(name.ValueChanged() && Field(u"Qty").Modified());
    EXPECT_FALSE(Field(u"Qty").ValueChanged() || Field(u"Id").Modified());
    EXPECT_EQ(Items.ValueAt(1, name), u"DLETO"_s);
    Items.Cancel();
    EXPECT_EQ(name.AsString(), u"Dleto"_s);
}

TEST_F(Editing, ARefusedPostKeepsTheEdit)
{
    Items.Append();
    Field(u"Name").SetAsString(u"kept"_s);
    // First has to post the new record, which fails without an Id. The dataset must stay in the
    // insert with the typed name, so that the post works once the Id is given.
    EXPECT_THROW(Items.First(), EDatabaseError);
    Field(u"Id").SetAsInteger(6);
    Items.BeforePost = [](TDataSet&) { Abort(); };
    EXPECT_THROW(Items.Post(), EAbort);
    EXPECT_EQ(Items.State(), dsInsert);
    Items.BeforePost = nullptr;
    Items.Post();
    EXPECT_EQ(Items.ValueAt(6, Field(u"Name")), u"kept"_s);

    Items.SetReadOnly(true);
    EXPECT_THROW(Items.Edit(), EDatabaseError);
    EXPECT_THROW(Items.Append(), EDatabaseError);
    EXPECT_THROW(Items.Delete(), EDatabaseError);
}

TEST(Writing, TheSourceSeesOldAndNewValuesAndMayRefuse)
{
    TNumbers numbers;
    numbers.Open();
    numbers.SetRecNo(10);
    numbers.WritesToRefuse = 1;
    // The refused Delete leaves record 10 in place, and the second call removes it. Record 11 thus
    // becomes current and is the one changed to 111.
    EXPECT_THROW(numbers.Delete(), EDatabaseError);
    numbers.Delete();
    numbers.WritesToRefuse = 2;
    // The update is refused twice and sent again each time until it is accepted, without an
    // exception for the caller.
    numbers.OnPostError = [](TDataSet&, const EDatabaseError&, TDataAction& action) { action = TDataAction::daRetry; };
    Change(numbers, u"Id"_s, 111);
    numbers.AppendRecord({99});

    EXPECT_EQ(numbers.Writes.join(u';'), u"delete 10>10;update 11>111;insert >99"_s);
    // The source's stamp for the third accepted write is read back into the row. The row is number
    // 35: 35 rows, less one deleted, plus one appended.
    EXPECT_EQ(numbers.Fields()[1].AsInteger(), 3);
    EXPECT_EQ(numbers.RecNo(), 35);
}

class CachedUpdates : public testing::Test {
protected:
    CachedUpdates()
    {
        Numbers.Total = 4;
        Numbers.SetCachedUpdates(true);
        Numbers.Open();
        Numbers.SetRecNo(3);
        Change(Numbers, u"Id"_s, 30);
        // Both edits of this row merge into one update from 3 to 300; the value 30 in between is
        // never written.
        Change(Numbers, u"Id"_s, 300);
        Numbers.SetRecNo(2);
        Change(Numbers, u"Id"_s, 20);
        Numbers.Delete();
        Numbers.AppendRecord({6});
        // A row inserted and deleted before the updates are applied leaves nothing to write.
        Numbers.Delete();
        Numbers.AppendRecord({7});
    }

    TNumbers Numbers;
};

TEST_F(CachedUpdates, AreWrittenOnceEachInOrderAndAFailedOneStaysPending)
{
    EXPECT_TRUE(Numbers.Writes.isEmpty());
    EXPECT_THROW(Numbers.Refresh(), EDatabaseError);
    Numbers.WritesToRefuse = 2;
    // The update of row 3 comes first, as that row was changed first. Its refusal ends the run,
    // and the current record is still the inserted 7.
    EXPECT_THROW(Numbers.ApplyUpdates(), EDatabaseError);
    EXPECT_EQ(Numbers.State(), dsBrowse);
    EXPECT_EQ(Numbers.UpdateStatus(), TUpdateStatus::usInserted);

    Numbers.OnUpdateError = [](TDataSet&, auto&, TUpdateKind, TUpdateAction& action) {
        action = TUpdateAction::uaSkip;
    };
    // The second refusal is skipped, so the delete and the insert go through as writes 1 and 2.
    // The next call sends the update as write 3, which explains the stamps.
    Numbers.ApplyUpdates();
    EXPECT_TRUE(Numbers.UpdatesPending());
    Numbers.ApplyUpdates();
    EXPECT_FALSE(Numbers.UpdatesPending());
    EXPECT_EQ(Numbers.Writes.join(u';'), u"delete 2>20;insert >7;update 3>300"_s);
    EXPECT_EQ(ColumnText(Numbers, u"Stamp"_s), u",3,,2"_s);
}

TEST_F(CachedUpdates, CancellingRestoresTheRows)
{
    EXPECT_EQ(ColumnText(Numbers), u"1,300,4,7"_s);
    Numbers.CancelUpdates();
    EXPECT_EQ(ColumnText(Numbers), u"1,2,3,4"_s);
    EXPECT_FALSE(Numbers.IsEmpty() || Numbers.UpdatesPending());
}

using MemoryTable = TItemsTest;

TEST_F(MemoryTable, RecordsOutlastACloseAndAFailedOpen)
{
    Items.Delete();
    Items.Insert();
    Field(u"Id").SetAsInteger(8);
    Items.Post();
    Items.Close();
    Items.SetIndexFieldNames(u"Missing"_s);
    EXPECT_THROW(Items.Open(), EDatabaseError);
    // A failed Open must not cost the table its records, so dropping the bad index is enough to
    // get them back.
    Items.SetIndexFieldNames({});
    Items.Open();
    EXPECT_EQ(ColumnText(Items), u"8,2,3,4,5"_s);
}

TEST_F(MemoryTable, ACopyIsIndependentAndShowsWhatTheSourceShowed)
{
    Items.SetIndexFieldNames(u"Id DESC"_s);
    Items.SetFilter(u"Id <> 3"_s);
    Items.SetFiltered(true);
    Items.Next();
    TMemoryTable copy;
    copy.Assign(Items);
    Change(copy, u"Name"_s, u"changed"_s);
    // The copy takes over the order and the filter, hence 5,4,2,1, while changing it leaves the
    // rows and the position of Items alone.
    EXPECT_EQ(ColumnText(copy), u"5,4,2,1"_s);
    EXPECT_EQ(Items.ValueAt(1, Field(u"Name")), u"cev d'or"_s);
    EXPECT_EQ(Id(), 4);
}

TEST_F(MemoryTable, RowsAreAddedAllOrNoneWithoutMoving)
{
    Items.SetIndexFieldNames(u"Id DESC"_s);
    // The second row has a text where the Id belongs, so the valid row before it is not added
    // either.
    EXPECT_THROW(Items.AddRows({{6, u"lost"_s}, {u"seven"_s}}), EConvertError);
    Items.AddRows({{6}, {7, u"0123456789 and more"_s}});
    // The text for Id 7 is cut to the ten characters that Name holds. Id 1 stays current and moves
    // to number 7 behind the added rows.
    EXPECT_EQ(ColumnText(Items, u"Name"_s), u"0123456789,,cev d'or,007,Cev,čep,Dleto"_s);
    EXPECT_EQ(Id(), 1);
    EXPECT_EQ(Items.RecNo(), 7);
}

} // namespace
} // namespace korvale::fixtures
