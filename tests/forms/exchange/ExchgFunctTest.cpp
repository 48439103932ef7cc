/*
 * Tests the helpers that turn exchanges into work on datasets and editors: sending a field value,
 * a key or a filter, and moving a record or text in either direction. Toolbox sends, Frame
 * receives, and a test's OnReceive handler calls the receiving helper on the table or editor. The
 * fixture's three rows give the record counts that show whether a filter did what its text says.
 */
#include "forms/exchange/ExchgFunct.h"
#include "controls/editors/TextEdit.h"
#include "dataset/MemoryTable.h"
#include "fixtures/ScopedSettings.h"
#include "forms/exchange/DataExchgParam.h"
#include "forms/exchange/Receivers.h"

#include <QAction>

namespace korvale {
namespace {

using enum TExchgType;
using testing::ElementsAre;

class ExchgFunct : public testing::Test {
protected:
    ExchgFunct()
    {
        using enum TFieldType;
        Table.FieldDefs().Add(u"Year"_s, ftInteger);
        Table.FieldDefs().Add(u"Status"_s, ftFloat);
        Table.FieldDefs().Add(u"Name"_s, ftWideString, 30);
        Table.FieldDefs().Add(u"Due date"_s, ftDateTime);
        Table.Open();
        Table.AddRows({{2020, 5, u"O'Brien"_s, EncodeDate(2016, 3, 5)}, {2020, 6.5, u"Novak"_s, Null()},
            {2021, 5, u"Novak"_s, Null()}});
        Table.First();
    }

    // Starts from the same filter for each case, which leaves the two rows of 2020, so the sent
    // criterion is the only difference. The filter is applied inside SendFilter, while the frame
    // handles the delivery.
    void FilterBy(const QString& fieldName, const QVariant& value)
    {
        Table.SetFilter(u"Year=2020"_s);
        Frame.OnReceive = [&](TnvDataExchg& data) { TExchgFunct::SetFilter(data, Table, false, u"="_s, u"AND"_s); };
        Toolbox.SendFilter({&Frame}, value, fieldName);
    }

    // Sets the decimal comma that the expected filter texts contain.
    fixtures::TScopedFormatSettings Slovenian;
    TExchgFunct Toolbox;
    TTestFrame Frame;
    TMemoryTable Table;
};

TEST_F(ExchgFunct, EveryReceiverGetsTheValueEvenAfterOneRefused)
{
    QObject stranger;
    EXPECT_TRUE(Toolbox.FieldValue(&Frame, u"acKey"_s, 123, ceKey));
    // The plain object cannot receive and makes the result false, but the frame after it is still
    // served. An empty list counts as success.
    EXPECT_FALSE(Toolbox.SendFilter({&stranger, &Frame}, 5, u"Status"_s));
    EXPECT_TRUE(Toolbox.SendFilter({}, 5, u"Status"_s));
    EXPECT_THAT(Frame.Received,
        ElementsAre(u"ceIsData=True,ceKey=acKey,acKey=123"_s, u"ceFilterSet=True,ceFieldName=Status,Status=5"_s));
}

TEST_F(ExchgFunct, TheShiftStateOfAKeyDoesNotOutliveItsDelivery)
{
    TnvDataExchg kept;
    Frame.OnReceive = [&](TnvDataExchg& data) {
        EXPECT_EQ(qobject_cast<TShiftStateObject*>(data.Obj(ceNavigateShift))->Shift, Qt::ControlModifier);
        kept.Assign(data);
    };
    EXPECT_TRUE(Toolbox.NavigateKey(&Frame, Qt::Key_Down, Qt::ControlModifier));
    EXPECT_EQ(kept.NumberOf(ceNavigateKey), Qt::Key_Down);
    // The copy keeps the key, but the object with the shift state existed only during the
    // delivery.
    EXPECT_EQ(kept.Obj(ceNavigateShift), nullptr);
}

// Text is put in quotes with the inner ones doubled, unless it already is one complete literal, as
// 'O''Brien' is. The value '' OR Name<>'' also begins and ends with quotes but is not a single
// literal, so it is quoted as a whole and matches no row. A field name with a blank gets brackets,
// and a field that the table lacks leaves the filter as it was.
TEST_F(ExchgFunct, AFilterValueCannotChangeTheExpression)
{
    const struct {
        QString Field;
        QVariant Value;
        QString Criterion;
        int Records;
    } cases[] = {
        {u"Status"_s, 5, u" AND Status=5"_s, 1},
        {u"Status"_s, 6.5, u" AND Status=6,5"_s, 1},
        {u"Name"_s, u"O'Brien"_s, u" AND Name='O''Brien'"_s, 1},
        {u"Name"_s, u"'O''Brien'"_s, u" AND Name='O''Brien'"_s, 1},
        {u"Name"_s, u"Name"_s, u" AND Name='Name'"_s, 0},
        {u"Name"_s, u"'' OR Name<>''"_s, u" AND Name=''''' OR Name<>'''''"_s, 0},
        {u"Due date"_s, EncodeDate(2016, 3, 5), u" AND [Due date]='%1'"_s.arg(VarToStr(EncodeDate(2016, 3, 5))), 1},
        {u"Due date"_s, Null(), u" AND [Due date]=NULL"_s, 1},
        {u"Absent"_s, 1, {}, 2},
    };
    for (const auto& row : cases) {
        FilterBy(row.Field, row.Value);
        EXPECT_EQ(Table.Filter(), u"Year=2020"_s + row.Criterion);
        EXPECT_EQ(Table.RecordCount(), row.Records) << qPrintable(row.Criterion);
    }

    // Text for a numeric field has to convert to a number. The error comes before the filter is
    // changed, so both rows of 2020 remain.
    EXPECT_THROW(FilterBy(u"Status"_s, u"5 OR Year>0"_s), EConvertError);
    EXPECT_EQ(Table.RecordCount(), 2);

    // With true the filter is cleared, although the exchange is empty.
    TExchgFunct::SetFilter(TnvDataExchg(), Table, true, {}, {});
    EXPECT_EQ(Table.Filter(), QString());
    EXPECT_FALSE(Table.Filtered());
}

TEST_F(ExchgFunct, ARecordTravelsThereAndBackWithoutTheIgnoredFields)
{
    Frame.OnReceive = [&](TnvDataExchg& data) { TExchgFunct::ReadWrite(&Table, data, ceDataSet); };
    TnvDataExchg data;
    data.ReadAll(&Frame);
    EXPECT_EQ(data.ArrayValue(ceDataSet, u"name"_s), u"O'Brien"_s);

    Table.Last();
    // The names are matched without regard to case, so year protects the field Year.
    data.SetVariable(ceIgnoreFields, u"year;Status"_s);
    data.SendAll(&Frame);
    // The transfer only edits the last record. It keeps its year 2021 and takes the name from the
    // first one.
    Table.Post();
    EXPECT_EQ(Table.FieldByName(u"Year"_s).AsInteger(), 2021);
    EXPECT_EQ(Table.FieldByName(u"Name"_s).AsString(), u"O'Brien"_s);
}

TEST_F(ExchgFunct, AMergeSparesAnEditorTheBlankThatASendWrites)
{
    TTextEdit edit;
    edit.SetEditValue(u"typed"_s);
    bool moved = true;
    Frame.OnReceive = [&](TnvDataExchg& data) { moved = TExchgFunct::ReadWrite(&edit, data, ceText); };
    TnvDataExchg data;

    data.SetVariable(ceText, u" "_s);
    data.SendMerge(&Frame);
    EXPECT_FALSE(moved);
    // The merge has emptied data, so this send carries no text and the editor keeps what was
    // typed.
    data.SendAll(&Frame);
    data.ReadAll(&Frame);
    EXPECT_TRUE(moved);
    EXPECT_EQ(data.Value(ceText), u"typed"_s);

    data.SetVariable(ceText, u" "_s);
    // Here the blank is really sent, and unlike a merge a send clears the editor.
    data.SendAll(&Frame);
    EXPECT_EQ(edit.Text(), QString());
}

TEST_F(ExchgFunct, AMenuItemNamesTheParameters)
{
    QAction item(u"Naročila"_s);
    item.setObjectName(u"mnuOrders"_s);
    TnvDataExchgParam params;
    TExchgFunct::FillParamsFromMenu(&item, &params);
    // The menu name is the object name without its leading mn, in capitals. The caption serves as
    // the authorization menu.
    EXPECT_EQ(params.MenuName(), u"UORDERS"_s);
    EXPECT_EQ(params.AuthorizationMenu(), u"Naročila"_s);
}

} // namespace
} // namespace korvale
