/*
 * Checks the filter criteria area on its own, without the lookup dialog around it. The fixture
 * shows the area in a form, beside a text edit that gives the focus somewhere else to go, and
 * collects the reported changes in a list. The tests add rows through Add, work them by mouse and
 * keyboard, and compare the storage text, the collected changes or the area's height. The last
 * test turns criteria into a grid filter and counts the rows that a grid model still has.
 */
#include "FilterFixture.h"
#include "controls/grids/Grid.h"
#include "controls/grids/data/GridModel.h"
#include "controls/grids/table/TableView.h"
#include "dataset/MemoryTable.h"

#include <QVBoxLayout>

namespace korvale::fixtures {

using enum TVoComparisonOperator;
using enum TVoFilterChangeType;
using enum TVoGenericDataType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class FilterCriterion : public TWidgetTest {
protected:
    FilterCriterion()
    {
        auto* column = new QVBoxLayout(&Form);
        column->addWidget(&Box);
        column->addWidget(&Other);
        Form.resize(700, 200);
        // Changes is declared before Form and so outlives Box, which Form owns through its layout.
        Box.OnFilterChanged = [this](QObject&, TVoFilterChangeType type) { Changes << type; };
        ShowActive(Form);
    }

    TVoFilterCriterion& Add(TVoComparisonOperator comparison, TVoGenericDataType type, const TVoValueArray& values)
    {
        TVoFilterCriterion& row = Box.AddFilterCriterion({u"f"_s, comparison, type, values}, u"Polje"_s);
        ProcessEvents();
        return row;
    }

    QList<TVoFilterChangeType> TakeChanges() { return std::exchange(Changes, {}); }

    TScopedFormatSettings Formats;
    QList<TVoFilterChangeType> Changes;
    QWidget Form;
    TVoGroupBox& Box = *new TVoGroupBox;
    TTextEdit& Other = *new TTextEdit;
};

TEST_F(FilterCriterion, WritesWhatItWasGiven)
{
    // A comparison that the type does not offer falls back to equals: coStarts on a boolean is
    // written as =. A missing value gives NULL, but an empty text literal for a string.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through floating point
    // would change the digits.
    const struct {
        TVoComparisonOperator Comparison;
        TVoGenericDataType Type;
        TVoValueArray Values;
        QString Written;
    } cases[] = {
        {coStarts, gdtBoolean, {false}, u"f = (gdtBoolean) False"_s},
        {coBetween, gdtBoolean, {Null()}, u"f = (gdtBoolean) NULL"_s},
        {coEquals, gdtInteger, {0}, u"f = (gdtInteger) 0"_s},
        {coEquals, gdtInteger, {}, u"f = (gdtInteger) NULL"_s},
        {coEquals, gdtInteger, {qint64(9007199254740993)}, u"f = (gdtInteger) 9007199254740993"_s},
        {coLTOrEquals, gdtFloat, {-1234.5678}, u"f <= (gdtFloat) -1234.5678"_s},
        {coBetween, gdtDateTime, {Null(), EncodeDate(2021, 3, 1)},
            u"f BETWEEN (gdtDateTime) NULL \bAND '2021-03-01'"_s},
        {coEnds, gdtString, {u"%a%c%"_s}, u"f ENDS (gdtString) '%ac'"_s},
        {coContains, gdtString, {Null()}, u"f LIKE (gdtString) ''"_s},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Add(row.Comparison, row.Type, row.Values).ToStorageString(), row.Written);
    EXPECT_THAT(*Box.GetFilterCriterion(0).ComparisonList().Properties().Items, ElementsAre(u"="_s, u"<>"_s));
    // Row 7 was given %a%c%. The wildcards are taken out of the value that the editor shows, and
    // the leading one that ENDS needs is put back in the written form.
    EXPECT_EQ(Box.GetFilterCriterion(7).ValueEditor(0)->EditValue(), QVariant(u"ac"_s));
}

TEST_F(FilterCriterion, ARangeHasASecondEditor)
{
    TVoFilterCriterion& row = Add(coEquals, gdtInteger, {5});
    Pick(row.ComparisonList(), u"od-do"_s);
    ASSERT_EQ(row.ValueCount(), TVoFilterValueCount::fvcRange);
    // The focus is on the comparison list after Pick, so the first Tab reaches the first editor
    // and the second Tab the added one.
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Tab);
    EXPECT_TRUE(row.ValueEditor(1)->Focused());
    Pick(row.ComparisonList(), u"="_s);
    EXPECT_EQ(row.ValueEditor(1), nullptr);
    // The structure change stems from Add, as nothing has emptied the list since; the two picks
    // give one comparison change each.
    EXPECT_THAT(TakeChanges(), ElementsAre(fctStructure, fctComparison, fctComparison));
}

TEST_F(FilterCriterion, TypingIsReportedOnceAfterAPauseOrAtOnceByEnter)
{
    TVoFilterCriterion& row = Add(coEquals, gdtString, {});
    TakeChanges();
    QTimer* timer = row.ValueEditor(0)->findChild<QTimer*>(u"TTypingTimeoutTimer_1554858_ll"_s);
    EXPECT_EQ(timer->interval(), 1000);
    // A minute is long enough for the pause not to end during the typing, so the empty list shows
    // that keystrokes alone report nothing.
    timer->setInterval(60'000);
    Click(*row.ValueEditor(0));
    TypeText(u"abc"_s);
    EXPECT_THAT(Changes, IsEmpty());
    // Setting the interval of a running QTimer restarts it, so the pause now ends almost at once.
    timer->setInterval(1);
    ASSERT_TRUE(WaitFor([&] { return !Changes.isEmpty(); }));
    EXPECT_EQ(row.ToStorageString(), u"f = (gdtString) 'abc'"_s);
    // Leaving the editor must not report the same text again: the list still holds the timer's one
    // change.
    Click(Other);
    EXPECT_THAT(TakeChanges(), ElementsAre(fctValue));

    timer->setInterval(60'000);
    Enter(*row.ValueEditor(0), u"d"_s);
    EXPECT_THAT(TakeChanges(), ElementsAre(fctValue));
    EXPECT_FALSE(timer->isActive());
}

TEST_F(FilterCriterion, AnEntryThatIsNoNumberIsRefused)
{
    TVoFilterCriterion& row = Add(coEquals, gdtFloat, {2.5});
    // Keeps the typing timer out of the way, so that the single error comes from Enter.
    row.ValueEditor(0)->findChild<QTimer*>()->setInterval(60'000);
    Enter(*row.ValueEditor(0), u"x"_s);
    EXPECT_EQ(TakeShownErrors().size(), 1);
    EXPECT_EQ(row.ToStorageString(), u"f = (gdtFloat) 2.5"_s);
    PressKey(Qt::Key_Escape);
}

TEST_F(FilterCriterion, TheAreaGrowsWithItsRowsAndShowsItsHintWithoutAny)
{
    const QString hint = Box.Caption();
    const int emptyHeight = Box.height();
    Add(coEquals, gdtInteger, {1});
    Add(coEquals, gdtInteger, {2});
    EXPECT_TRUE(WaitFor([&] { return Box.height() > emptyHeight; }));
    EXPECT_EQ(Box.Caption(), QString());

    // Once the first row is closed the second moves up to index 0, so both passes close row 0.
    for (const QString& left : {u"(f = (gdtInteger) 2)"_s, QString()}) {
        Click(*Box.GetFilterCriterion(0).findChild<QWidget*>(u"Btn_Close"_s));
        ProcessEvents();
        EXPECT_EQ(Box.ToStorageString(), left);
    }
    EXPECT_TRUE(WaitFor([&] { return Box.height() == emptyHeight; }));
    EXPECT_TRUE(hint.startsWith(u"(Povlecite sem") && Box.Caption() == hint);
    EXPECT_THROW(Box.RemoveCriterion(0), EListError);
}

TEST_F(FilterCriterion, HidesTheRowsOfAGridView)
{
    TMemoryTable table;
    table.FieldDefs().Add(u"acName"_s, TFieldType::ftString, 10);
    table.FieldDefs().Add(u"adDate"_s, TFieldType::ftDateTime);
    table.Open();
    table.AddRows({{u"ab"_s, EncodeDate(1850, 1, 1)}, {u"ba"_s, EncodeDate(2020, 1, 1)}, {u"cab"_s, Null()}});
    TDataSource source;
    source.SetDataSet(&table);
    TnvcxGrid grid;
    TGridModel& model = grid.CreateView<TnvcxGridDBTableView>().DataController();
    model.SetGridMode(false);
    model.SetDataSource(&source);
    model.CreateAllColumns();

    const auto shown = [&](TVoComparisonOperator comparison, TVoGenericDataType type, const TVoValueArray& values) {
        TGridFilter filter;
        // Earlier rows stay in Box, but the filter is new on each call and receives just the row
        // added here.
        Add(comparison, type, values).AddToGridFilter(*model.Columns()[type == gdtString ? 0 : 1], filter);
        model.SetFilter(filter);
        return model.rowCount();
    };
    EXPECT_EQ(shown(coStarts, gdtString, {u"a"_s}), 1);
    EXPECT_EQ(shown(coEnds, gdtString, {u"b"_s}), 2);
    EXPECT_EQ(shown(coContains, gdtString, {u"a"_s}), 3);
    // As in the dialog: an empty text has no wildcards, and asks for an empty name.
    EXPECT_EQ(shown(coContains, gdtString, {u""_s}), 0);
    // The percent sign is removed as a wildcard, which leaves the same empty text as in the case
    // above.
    EXPECT_EQ(shown(coStarts, gdtString, {u"%"_s}), 0);
    // An empty lower bound leaves the range open, so 1850 is found; the row without a date is not.
    EXPECT_EQ(shown(coBetween, gdtDateTime, {Null(), EncodeDate(2000, 1, 1)}), 1);
    EXPECT_EQ(shown(coDiffers, gdtDateTime, {Null()}), 2);
}

} // namespace

} // namespace korvale::fixtures
