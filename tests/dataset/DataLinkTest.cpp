/*
 * Checks how data links, data sources and datasets keep each other up to date, with TEditor
 * standing in for an edit control. A change in the dataset reaches the editor through
 * OnDataChange; typed text goes back through OnUpdateData when the dataset asks for it. The
 * master-detail tests hang a second table on the same source and watch its rows change with the
 * master's key.
 */
#include "dataset/FieldDataLink.h"
#include "dataset/Tables.h"

namespace korvale::fixtures {
namespace {

/// What a data-aware editor does with its link.
struct TEditor {
    explicit TEditor(TDataSource& source)
    {
        // The handlers and the field name are set before the source, so that attaching to an open
        // dataset already fills Text.
        Link.OnDataChange = [this] {
            Text = Link.Field() ? Link.Field()->Text() : QString();
            ++Updates;
        };
        Link.OnUpdateData = [this] { Link.Field()->SetText(Text); };
        Link.SetFieldName(u"Name"_s);
        Link.SetDataSource(&source);
    }

    void Type(const QString& text)
    {
        // Edit returns false when no edit may start, and the text then stays as it was. Modified
        // marks the typed text as still to be fetched by OnUpdateData.
        if (Link.Edit()) {
            Text = text;
            Link.Modified();
        }
    }

    TFieldDataLink Link;
    QString Text;
    int Updates = 0;
};

class DataLink : public TItemsTest {
protected:
    DataLink() { Source.SetDataSet(&Items); }

    TDataSource Source;
};

TEST_F(DataLink, TypingStartsAnEditThatMovingPosts)
{
    TEditor editor(Source);
    TEditor other(Source);
    EXPECT_EQ(editor.Text, u"Dleto"_s);
    editor.Type(u"typed"_s);
    // A new label and a change to another field must not overwrite text that is typed but not yet
    // stored. UpdateRecord then stores it, which is when the other editor sees it.
    Field(u"Qty").SetDisplayLabel(u"Quantity"_s);
    Field(u"Qty").SetAsInteger(2);
    Items.UpdateRecord();
    EXPECT_EQ(other.Text, u"typed"_s);
    editor.Type(u"retyped"_s);
    Items.Next();
    EXPECT_EQ(editor.Text, u"čep"_s);
    EXPECT_EQ(Items.ValueAt(1, Field(u"Name")), u"retyped"_s);

    Source.SetAutoEdit(false);
    editor.Type(u"refused"_s);
    EXPECT_FALSE(Items.IsEditing());
}

TEST_F(DataLink, DisabledControlsHearOnlyTheOutcome)
{
    TEditor editor(Source);
    editor.Updates = 0;
    {
        const TControlsDisabler outer(Items);
        {
            const TControlsDisabler inner(Items);
            Items.Close();
            Items.Open();
        }
        // The inner disabler is gone here, but the outer one still holds the updates back. Its end
        // sends a single one, for the last record.
        Items.Last();
        EXPECT_EQ(editor.Updates, 0);
    }
    EXPECT_EQ(editor.Updates, 1);
    EXPECT_EQ(editor.Text, u"cev d'or"_s);
}

TEST_F(DataLink, EachPartyMayBeDestroyedFirst)
{
    auto table = std::make_unique<TMemoryTable>();
    table->Assign(Items);
    auto source = std::make_unique<TDataSource>();
    source->SetDataSet(table.get());
    TEditor editor(*source);
    auto second = std::make_unique<TEditor>(*source);
    // Destroys the second editor while the closing table is still notifying its links, so the list
    // of links shrinks during the walk over it.
    editor.Link.OnActiveChange = [&] { second.reset(); };

    table.reset();
    EXPECT_FALSE(editor.Link.Active() || editor.Link.Field() || source->DataSet() || second);
    source->SetDataSet(&Items);
    EXPECT_EQ(editor.Text, u"Dleto"_s);
    source.reset();
    Items.Next();
    EXPECT_FALSE(editor.Link.Active() || editor.Link.DataSource());
}

class MasterDetail : public DataLink {
protected:
    MasterDetail()
    {
        Lines.FieldDefs().Add(u"Id"_s, TFieldType::ftInteger);
        Lines.FieldDefs().Add(u"Item"_s, TFieldType::ftLargeint);
        Lines.Open();
        Lines.AddRows({{10, 1}, {20, 2}, {11, 1}, {99, Null()}});
        Lines.SetMasterSource(&Source);
        Lines.SetMasterFields(u"Id"_s);
        Lines.SetDetailFields(u"Item"_s);
    }

    TMemoryTable Lines;
};

TEST_F(MasterDetail, TheDetailFollowsTheMastersKey)
{
    EXPECT_EQ(ColumnText(Lines), u"10,11"_s);
    Lines.Last();
    // A change that leaves the key alone must not reload the detail, which would lose its position
    // on record 2.
    Change(Items, u"Name"_s, u"no key"_s);
    EXPECT_EQ(Lines.RecNo(), 2);

    // The new line gets no Item of its own. Moving the master posts it with the key it was begun
    // under, 1, so it shows up once the master's Id is 1 again.
    Lines.Append();
    Lines.Fields()[0].SetAsInteger(12);
    Items.Next();
    EXPECT_EQ(ColumnText(Lines), u"20"_s);
    Change(Items, u"Id"_s, 1);
    EXPECT_EQ(ColumnText(Lines), u"10,11,12"_s);
    Items.Clear();
    EXPECT_TRUE(Lines.IsEmpty());
    Lines.SetMasterSource(nullptr);
    EXPECT_EQ(Lines.RecordCount(), 5);
}

TEST_F(MasterDetail, CirclesAreRefused)
{
    TDataSource linesSource;
    linesSource.SetDataSet(&Lines);
    // Lines already follows Items, so either call would make a table its own master, directly or
    // by way of the other.
    EXPECT_THROW(Items.SetMasterSource(&linesSource), EDatabaseError);
    EXPECT_THROW(Source.SetDataSet(&Lines), EDatabaseError);
}

} // namespace
} // namespace korvale::fixtures
