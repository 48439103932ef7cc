/*
 * Drives the filter dialog the way a user does and checks what it hands back to its caller and to
 * the host. Most tests prepare Filter and Saved, run their steps inside Edit, and read the rows
 * through Codes, which waits for the fetch to finish. Confirming writes the criteria, the chosen
 * key and the layout back; cancelling leaves the caller's filter alone. Some tests build the form
 * without showing it, and one holds the server's answer back to prove that confirming does not
 * wait for it.
 */
#include "FilterFixture.h"
#include "controls/combos/DateEdit.h"
#include "controls/editors/CheckBox.h"
#include "dataset/MemoryTable.h"
#include "lookup/filter/SavedFilter.h"

#include <QCalendarWidget>
#include <QMimeData>

#include <thread>

namespace korvale::fixtures {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using FilterDialog = TFilterDialogTest;
// Where the user meets the lookup's fetch thread.
using FilterDialogThreaded = TFilterDialogTest;

// The codes are three characters and a space apart, so mid(4) below means all but A01.
const auto AllCodes = u"A01 A02 B01 B02 C01 C02 O01 X01"_s;

TEST_F(FilterDialog, NarrowsByADroppedCellAndRestoresAllOfItNextTime)
{
    EXPECT_TRUE(Edit([&] {
        EXPECT_EQ(Codes(), AllCodes);
        EXPECT_EQ(SearchFields().Text(), u"Naziv"_s);
        // A dropped cell becomes a criterion for equality with its value, here the price of A02 in
        // row 1.
        DragToCriteria(1, Price);
        EXPECT_EQ(Codes(), u"A02"_s);
        Pick(Row(0).ComparisonList(), u">="_s);
        Enter(*Row(0).ValueEditor(0), u"4,5"_s);
        EXPECT_EQ(Codes(), u"B02 C01 X01"_s);
        Pick(SearchFields(), u"Šifra"_s);
        EXPECT_TRUE(Pattern().Focused());
        // moveSection takes visual positions. The column numbers serve as such because Price
        // starts at position 2, and moving it to the front leaves Date at 3. The final order is
        // Date, Price, Code, Name, Id, Active.
        Grid().horizontalHeader()->moveSection(Price, 0);
        Grid().horizontalHeader()->moveSection(Date, 0);
        Grid().horizontalHeader()->resizeSection(Name, 133);
        // Row 1 of the narrowed list B02 C01 X01 is C01, the key expected below.
        Click(*Grid().viewport(), CellCentre(1, Name));
        Click(Control(u"btnOK"_s));
    }));
    EXPECT_EQ(Filter.Key.Value, QVariant(u"C01"_s));
    EXPECT_EQ(Filter.ParameterizedWhere.Where, u"anPrice >= :FilterParam1"_s);
    EXPECT_EQ(Filter.OrderBy.ToSQL().left(6), u"acCode"_s);
    // The grid part is a run of field, visual position and width: acName,3,133 is the fourth
    // column with the width set above.
    const QString saved = u"\"Filter=(anPrice >= (gdtFloat) 4.5)\",SearchField=Šifra,\"Grid fields=acCode,2,70,"
                          u"acName,3,133,anPrice,1,70,adDate,0,90,anQId,4,50,anActive,5,60\""_s;
    EXPECT_EQ(Saved[&Parent], saved);

    // Empties what the caller brings along and names another search field, so that the criteria,
    // the field and the column order seen next can come from the host's saved text alone.
    Filter.ParseFilterStorage({}, true);
    Filter.DataSource.SearchFields = u"acName"_s;
    Filter.Key.Value = QString();
    EXPECT_FALSE(Edit([&] {
        EXPECT_EQ(Codes(), u"B02 C01 X01"_s);
        EXPECT_EQ(SearchFields().Text(), u"Šifra"_s);
        EXPECT_EQ(Row(0).DisplayName(), u"Cena"_s);
        EXPECT_EQ(Grid().horizontalHeader()->logicalIndex(0), Date);
    }));
    // Cancelling neither changes the saved text nor passes the restored criteria on to the
    // caller's filter.
    EXPECT_EQ(Saved[&Parent], saved);
    EXPECT_EQ(Filter.FilterStorage, QString());
}

TEST_F(FilterDialog, FiltersByEachTypeAndComparison)
{
    // The rows run in one dialog, and values are typed in the local format with a decimal comma.
    // An empty value asks for NULL with = and <>, but sets no limit in a range or an inequality.
    // The number column Id takes whole numbers, so 1,6 counts as 2 and brings A02 in. The Active
    // rows type nothing and keep the True that was dragged from A01.
    const struct {
        TColumn Column;
        QString Comparison;
        QStringList Values;
        QString Codes;
    } cases[] = {
        {Name, u"se začne"_s, {u"Ap"_s}, u"A01 A02"_s},
        {Name, u"se konča"_s, {u"a"_s}, u"B01 C01"_s},
        {Name, u"vsebuje"_s, {u"'Bri"_s}, u"O01"_s},
        {Name, u"="_s, {u"Češnja"_s}, u"C01"_s},
        {Code, u"<>"_s, {u"A01"_s}, AllCodes.mid(4)},
        {Code, u"od-do"_s, {u"B"_s, u"C01"_s}, u"B01 B02 C01"_s},
        {Code, u">="_s, {u"O01"_s}, u"O01 X01"_s},
        {Code, u"<="_s, {u"A02"_s}, u"A01 A02"_s},
        {Id, u"="_s, {u"3"_s}, u"B01"_s},
        {Id, u"<>"_s, {u"1"_s}, AllCodes.mid(4)},
        {Id, u"od-do"_s, {u"7"_s, {}}, u"O01 X01"_s},
        {Id, u">="_s, {QString()}, AllCodes},
        {Id, u"<="_s, {u"1,6"_s}, u"A01 A02"_s},
        {Price, u"="_s, {QString()}, u"C02"_s},
        {Price, u"<>"_s, {u"1,5"_s}, u"A02 B01 B02 C01 O01 X01"_s},
        {Price, u"od-do"_s, {u"0,99"_s, u"2,25"_s}, u"A01 A02 B01"_s},
        {Price, u"<="_s, {u"1"_s}, u"B01"_s},
        {Date, u"="_s, {u"29.2.2024"_s}, u"X01"_s},
        {Date, u"<>"_s, {QString()}, u"A01 A02 B01 B02 C01 O01 X01"_s},
        {Date, u"od-do"_s, {{}, u"31.3.2016"_s}, u"A01 A02"_s},
        {Date, u">="_s, {u"1.1.2022"_s}, u"C01 O01 X01"_s},
        {Date, u"<="_s, {u"12.3.2016"_s}, u"A01"_s},
        {Active, u"="_s, {}, u"A01 A02 B02 C01 O01 X01"_s},
        {Active, u"<>"_s, {}, u"B01 C02"_s},
    };
    Edit([&] {
        for (const auto& row : cases) {
            DragToCriteria(0, row.Column);
            ASSERT_EQ(Dialog->Criteria().FilterCriteriaCount(), 1);
            // Node 0 is A01 as long as the list is whole, and a criterion made from its own cell
            // has to find it again.
            EXPECT_TRUE(Codes().startsWith(u"A01"));
            Pick(Row(0).ComparisonList(), row.Comparison);
            for (int index = 0; index < row.Values.size(); ++index)
                Enter(*Row(0).ValueEditor(index), row.Values[index]);
            EXPECT_EQ(Codes(), row.Codes) << Row(0).ToStorageString().toStdString();
            Click(Control(u"Btn_Close"_s));
            ProcessEvents();
            // The next case drags from node 0 and relies on the full list, so a leftover criterion
            // would spoil it; hence the assertion.
            ASSERT_EQ(Codes(), AllCodes);
        }
    });
}

TEST_F(FilterDialog, JoinsCriteriaAndAFixedSegmentThatHoldsAnOr)
{
    // The fixed condition contains an or, which binds weaker than and. Joined without brackets it
    // could let A01 and A02 past the criterion on Active; the expected B01 alone shows that it is
    // kept together.
    Filter.FixedWhereSegment = {u"acCode like :Letter or acCode = 'B01'"_s, u"Samo izbrani"_s, true};
    Filter.FixedParams.AddField(u"Letter"_s, u"A%"_s);
    // This caller's parameter bears the name that the dialog gives to its own first parameter. The
    // results below show that the stale value does not displace the criterion's.
    Filter.FixedParams.AddField(u"FilterParam1"_s, u"stale"_s);
    EXPECT_TRUE(Edit([&] {
        EXPECT_EQ(Codes(), u"A01 A02 B01"_s);
        DragToCriteria(2, Active);
        EXPECT_EQ(Codes(), u"B01"_s);
        Click(Control(u"Chk_FixedWhereSegment"_s), QPoint(6, 9));
        EXPECT_EQ(Codes(), u"B01 C02"_s);
        // Turns the dragged False into True, so that B02 moves up to node 2 behind A01 and A02.
        Click(*Row(0).ValueEditor(0), QPoint(6, 9));
        DragToCriteria(2, Code);
        EXPECT_EQ(Codes(), u"B02"_s);
        DoubleClick(*Grid().viewport(), CellCentre(0, Name));
    }));
    // A dropped code gives a STARTS criterion, whereas the dropped price in the first test gave
    // equality.
    EXPECT_EQ(Filter.FilterStorage, u"(anActive = (gdtBoolean) True) AND (acCode STARTS (gdtString) 'B02%')"_s);
    EXPECT_FALSE(Filter.FixedWhereSegment.Enabled);
    EXPECT_EQ(Filter.Key.Value, QVariant(u"B02"_s));
}

TEST_F(FilterDialog, TabGoesThroughTheCriteriaBeforeTheButtons)
{
    Filter.ParseFilterStorage(u"(anQId >= (gdtInteger) 1) AND (anActive = (gdtBoolean) True)"_s, true);
    Edit([&] {
        Pick(Row(0).ComparisonList(), u"od-do"_s);
        Click(Pattern());
        // Collected after the pick, because the second editor of row 0 exists only while the
        // comparison is a range.
        const QList<QWidget*> order{&Row(0).ComparisonList(), Row(0).ValueEditor(0), Row(0).ValueEditor(1),
            &Row(1).ComparisonList(), Row(1).ValueEditor(0), &Control(u"btnOK"_s), &Control(u"btnCancel"_s), &Grid()};
        for (const QWidget* control : order) {
            PressKey(Qt::Key_Tab);
            EXPECT_TRUE(control->hasFocus()) << order.indexOf(control);
        }
    });
}

TEST_F(FilterDialog, ColumnsThatNearlyFitAreMadeToFit)
{
    // With the other columns at 70, 70, 90, 50 and 60 this makes 690 in all, and the dialog
    // adjusts the sections to the exact width of the viewport.
    Filter.DataSource.Columns.SetWidth(Name, 350);
    Edit([&] { EXPECT_EQ(Grid().horizontalHeader()->length(), Grid().viewport()->width()); });
}

TEST_F(FilterDialog, RefusesMemoCellsAndForeignDrags)
{
    Server.RunScript(u"create table tNote (acCode varchar(5), acNote varchar(max))\ninsert tNote values ('A', 'x')"_s);
    UseSource(u"select acCode, acNote from tNote"_s, u"acCode|acNote"_s);
    Edit([&] {
        // DragToCriteria itself expects the drop to be accepted. The memo cell is therefore turned
        // down later, by adding no criterion, while the foreign data is refused as a drop.
        DragToCriteria(0, 1);
        QMimeData foreign;
        foreign.setData(TVoGrid::DragFormat.toString(), "acCode");
        EXPECT_FALSE(Drop(foreign, Dialog->Criteria()));
        EXPECT_EQ(Dialog->Criteria().FilterCriteriaCount(), 0);
    });
}

TEST_F(FilterDialog, LoadsWhatTheHostHasOrElseTheCallersCriteria)
{
    const auto own = u"(anQId = (gdtInteger) 1)"_s;
    const auto kept = u"(anQId = (gdtInteger) 2)"_s;
    // Without a saved text the caller's criteria apply. An unknown field costs just its own
    // criterion, but a value that cannot be read discards the whole saved text in favour of the
    // caller's. A saved text that names no filter counts as an empty one, so the caller's criteria
    // are not used then.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {std::nullopt, own},
        {kept, kept},
        {kept + u" AND (acGone = (gdtString) 'x')"_s, kept},
        {kept + u" AND (anQId = (gdtInteger) two)"_s, own},
        {u"\"Filter=%1\",SearchField=Gone"_s.arg(kept), kept},
        {u"SearchField=Naziv"_s, {}},
    };
    Filter.ParseFilterStorage(own, true);
    for (const auto& [text, expected] : cases) {
        Saved.clear();
        if (text)
            Saved[&Parent] = *text;
        // The form has already saved its state when its creation is finished, so it need not be
        // shown to see what it loaded.
        CreateForm<TVoFilterDialogForm>(nullptr, Filter, nullptr, true, nullptr, &Parent);
        EXPECT_EQ(TVoSavedFilter::FromText(Saved[&Parent]).Storage, expected);
    }

    GetRedirectedFunctions().WriteFilterGet([](auto...) { throw Exception(u"No access"_s); });
    // Built in two steps, because the old format has to be chosen before FinishCreation loads and
    // saves. That format is the bare criteria text, without the search field and the grid layout.
    TVoFilterDialogForm bare(nullptr, Filter, nullptr, true, {}, &Parent);
    bare.OldFilterstorageFormat = true;
    bare.FinishCreation();
    EXPECT_EQ(Saved[&Parent], own);

    // A host that fails to save must not keep the user from confirming.
    GetRedirectedFunctions().WriteFilterSave([](auto...) { throw Exception(u"No room"_s); });
    EXPECT_TRUE(Edit([] { PressKey(Qt::Key_Return); }));
}

TEST_F(FilterDialog, OpensWithoutCriteriaWhileShiftIsHeld)
{
    Saved[&Parent] = u"(anQId = (gdtInteger) 2)"_s;
    QWidget owner;
    ShowActive(owner);
    // Qt remembers the modifiers of the latest key event, which is how Shift still counts as held
    // while the form is created.
    QTest::keyPress(owner.windowHandle(), Qt::Key_A, Qt::ShiftModifier);
    CreateForm<TVoFilterDialogForm>(nullptr, Filter, nullptr, true, nullptr, &Parent);
    QTest::keyRelease(owner.windowHandle(), Qt::Key_A, Qt::ShiftModifier);
    // The release above carried Shift as well; a plain key clears it for whatever runs next.
    PressKey(Qt::Key_A);
    EXPECT_EQ(TVoSavedFilter::FromText(Saved[&Parent]).Storage, QString());
}

TEST_F(FilterDialog, AppliesALayoutAsFarAsItMakesSense)
{
    Edit([&] {
        // An unreadable width leaves acName at 110, while adDate takes its width of 73 in spite of
        // the unreadable position. The unknown acGone has no effect, nor has the entry behind it:
        // anQId stays at position 4 with width 50.
        ApplyGridLayout(Grid(), u"acCode,2,71,acName,3,wide,anPrice,1,72,adDate,x,73,acGone,0,1,anQId,0,74"_s);
        EXPECT_EQ(
            GetGridLayout(Grid()), u"acCode,2,71,acName,3,110,anPrice,1,72,adDate,0,73,anQId,4,50,anActive,5,60"_s);
    });
}

TEST_F(FilterDialog, SearchesASavedFieldForTheValueThatTheCallersRecordHas)
{
    TMemoryTable record;
    record.FieldDefs().Add(u"acCode"_s, TFieldType::ftString, 10);
    record.Open();
    record.AddRow({u"B02"_s});
    // Filter.Key holds no value here, so the B02 that is searched for comes from this record,
    // through the saved search field.
    Filter.DataSet = &record;
    Saved[&Parent] = u"SearchField=Šifra"_s;
    Edit([&] { EXPECT_EQ(Codes(), u"B02"_s); });
}

TEST_F(FilterDialog, TypingGoesOnAndEnterTakesTheRowOfTheWholeText)
{
    Filter.Key.Value = u"B"_s;
    Filter.Key.ValueIsPartial = true;
    EXPECT_TRUE(Edit([&] {
        // Keeps the lookup from running on its own, so that Return has to find the row for the
        // whole text and not one that suits just the initial B.
        Pattern().Lookup().TypingTimeout = 60'000;
        TypeText(u"lue"_s);
        EXPECT_EQ(Pattern().Text(), u"Blue"_s);
        PressKey(Qt::Key_Return);
    }));
    EXPECT_EQ(Filter.Key.Value, QVariant(u"B02"_s));
    EXPECT_FALSE(Filter.Key.ValueIsPartial);
}

TEST_F(FilterDialog, TellsOfTheRowOnWhichTheUserRests)
{
    Filter.Key.Value = u"B02"_s;
    EXPECT_FALSE(Edit([&] {
        EXPECT_EQ(Grid().GetNodeText(Grid().ActiveNode(), Code), u"B02"_s);
        // The first Down only moves the focus into the grid, on B02; the second one goes on to
        // C01.
        PressKey(Qt::Key_Down);
        EXPECT_TRUE(Grid().hasFocus());
        PressKey(Qt::Key_Down);
        // The row is reported some time after the move, so the test has to wait for it.
        EXPECT_TRUE(WaitFor([&] { return Synced.endsWith(u"C01"_s); }));
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(Dialog->ModalResult(), mrCancel);
    }));
}

TEST_F(FilterDialog, AnEmptyResultKeepsTheOldKey)
{
    Filter.Key.Value = u"A02"_s;
    EXPECT_TRUE(Edit([&] {
        TypeText(u"nothing"_s);
        PressKey(Qt::Key_Return);
        // Return with no row to take leaves the dialog open, whereas the OK button closes it and
        // keeps the key.
        EXPECT_EQ(Dialog->ModalResult(), mrNone);
        Click(Control(u"btnOK"_s));
    }));
    EXPECT_EQ(Filter.Key.Value, QVariant(u"A02"_s));
}

TEST_F(FilterDialog, AFailedLookupIsTold)
{
    // Starts disabled, so that the dialog opens with a valid query and the failure comes from the
    // click.
    Filter.FixedWhereSegment = {u"acMissing = 1"_s, u"Pokvarjen"_s, false};
    Edit([&] {
        Click(Control(u"Chk_FixedWhereSegment"_s), QPoint(6, 9));
        ProcessEvents();
        EXPECT_THAT(TakeShownErrors().join(u'|').toStdString(), HasSubstr("acMissing"));
        Click(Control(u"Chk_FixedWhereSegment"_s), QPoint(6, 9));
        EXPECT_EQ(Codes(), AllCodes);
    });
}

TEST_F(FilterDialog, ADateColumnIsSearchedByPatternOrFromTheCalendar)
{
    Edit([&] {
        Pick(SearchFields(), u"Datum"_s);
        EXPECT_TRUE(Control(u"HintWnd"_s).isVisible());
        TypeText(u"2016-03-%"_s);
        EXPECT_TRUE(WaitFor([&] { return Codes() == u"A01 A02"; }));
        // The first Escape closes just the hint; the dialog has no result yet.
        PressKey(Qt::Key_Escape);
        EXPECT_FALSE(Control(u"HintWnd"_s).isVisible());
        EXPECT_EQ(Dialog->ModalResult(), mrNone);

        DragToCriteria(0, Active);
        const int button = Pattern().Properties().IndexOfButton(TVoFilterSearchRow::DateButtonTag);
        Click(Pattern(), Pattern().ButtonRect(button).center());
        auto& dateEdit = dynamic_cast<TDateEdit&>(Control(u"Dat_SearchPattern"_s));
        ASSERT_TRUE(dateEdit.DroppedDown());
        dateEdit.Calendar().setSelectedDate({2022, 1, 2});
        // The calendar starts on 2 January, so Left goes to 1 January 2022, the date of C01.
        PressKey(Qt::Key_Left);
        PressKey(Qt::Key_Return);
        EXPECT_EQ(Codes(), u"C01"_s);
        EXPECT_TRUE(Pattern().Focused() && dateEdit.isHidden());

        Pick(SearchFields(), u"Naziv"_s);
        EXPECT_EQ(Pattern().Properties().IndexOfButton(TVoFilterSearchRow::DateButtonTag), -1);
    });
}

TEST_F(FilterDialog, AltClickOnAHeaderChoosesTheSearchFieldAndOnlyKeysStayDescending)
{
    // The host asks for descending order throughout, yet acCode stays ascending; the view renames
    // anQId to acKey to have a column that obeys.
    GetRedirectedFunctions().WriteIsNavigatorDescendingOrder([](QWidget*) { return true; });
    Server.RunScript(u"create view vKeyed as select acCode, acName, anQId acKey from tItem"_s);
    UseSource(u"select acCode, acName, acKey from vKeyed"_s, u"acCode|acName|acKey"_s);
    Edit([&] {
        Pick(SearchFields(), u"acKey"_s);
        EXPECT_EQ(Pattern().KeyOrder(), TVoSortDirection::dsdDescending);
        Pick(SearchFields(), u"acCode"_s);
        EXPECT_EQ(Pattern().KeyOrder(), TVoSortDirection::dsdAscending);
        // The x of a cell in the first row also falls on its header, as the two scroll together; 8
        // is a height within the header.
        const QPoint onName = Grid().horizontalHeader()->mapTo(Dialog, QPoint(CellCentre(0, Name).x(), 8));
        QTest::mouseClick(Dialog->windowHandle(), Qt::LeftButton, Qt::AltModifier, onName);
        EXPECT_EQ(SearchFields().Text(), u"acName"_s);
    });
}

TEST_F(FilterDialog, OpensFromALookupsCustomButtonAndGivesItTheKey)
{
    QWidget form;
    TVoLookupComboBox combo(&form);
    combo.setGeometry(10, 10, 220, 21);
    Filter.DataSource.AddToWhere(u"anActive = :Active"_s);
    combo.Lookup().SetCustomDataSource(Filter.DataSource);
    combo.Properties().OnParamValueRequired = [](const QString&, QVariant& value) { value = true; };
    QStringList closeUps;
    combo.Properties().OnCloseUp = [&](TCustomEdit&) { closeUps << combo.Text(); };
    ShowActive(form);
    const QPoint button = combo.ButtonRect(combo.Properties().IndexOfButton(CustomButtonTag)).center();

    // The combo's condition leaves out the inactive B01, so node 2 is B02.
    InDialog([&] { Click(combo, button); }, [&] { DoubleClick(*Grid().viewport(), CellCentre(2, Name)); });
    EXPECT_EQ(combo.EditValue(), QVariant(u"B02"_s));
    EXPECT_THAT(closeUps, ElementsAre(u"B02 - Blueberry"_s));
    EXPECT_TRUE(Saved.contains(&combo));

    ShowActive(form);
    // This time a single click selects A02 and InDialog cancels, so the combo must keep its value.
    InDialog([&] { Click(combo, button); }, [&] { Click(*Grid().viewport(), CellCentre(1, Name)); });
    EXPECT_EQ(combo.EditValue(), QVariant(u"B02"_s));
}

TEST_F(FilterDialogThreaded, ConfirmingTakesTheFilterOverWithoutWaitingForTheServer)
{
    Filter.Key.Value = u"B02"_s;
    Filter.FilterStorage = u"(anPrice >= (gdtFloat) 4.5)"_s;
    for (const auto& confirm : std::initializer_list<std::function<void()>>{
             [] { PressKey(Qt::Key_Return); }, [this] { Click(Control(u"btnOK"_s)); }}) {
        // Holds back the query that fetches the rows; hold, the flags and the thread are declared
        // in this order so that the thread is joined before what it uses is destroyed.
        testdb::THold hold = Server.Hold({u"option(fast"_s});
        // Lets an old wait for the rows come to an end, so that it fails instead of hanging.
        std::atomic_bool isClosed = false;
        std::atomic_bool isReleased = false;
        std::jthread releaser([&] {
            (void)testdb::TServer::WaitUntil([&] { return isClosed.load(); });
            isReleased = true;
            hold.Release();
        });
        Filter.ParameterizedWhere.Where.clear();
        // InDialog would not do here, because it calls Codes first, and that waits for the very
        // rows that are held back.
        const TOnNextWindow inDialog([&](QWidget& window) {
            Dialog = &dynamic_cast<TVoFilterDialogForm&>(window);
            ASSERT_TRUE(hold.WaitUntilReached());
            ASSERT_TRUE(Pattern().Lookup().DataProvider().GetIsFetching());
            confirm();
            // If confirming had waited for the rows, the releaser would have given up first and
            // set this flag.
            EXPECT_FALSE(isReleased);
            ProcessEvents();
        });
        EXPECT_TRUE(TVoFilterDialogForm::EditFilter(nullptr, Filter, nullptr, true, {}, &Parent));
        isClosed = true;
        EXPECT_EQ(Filter.ParameterizedWhere.Where, u"anPrice >= :FilterParam1"_s);
        EXPECT_EQ(Filter.Key.Value, QVariant(u"B02"_s));
    }
}

TEST_F(FilterDialog, RefusesADataSetSource)
{
    Filter.DataSource.Source = TVoDataSource::dsDataSet;
    // No window handler is set up, as the exception has to come before a dialog appears.
    EXPECT_THROW(TVoFilterDialogForm::EditFilter(nullptr, Filter, nullptr, true, {}, nullptr), EVoDataSourceError);
}

} // namespace

} // namespace korvale::fixtures
