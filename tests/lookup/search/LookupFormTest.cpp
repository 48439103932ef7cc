/*
 * Operates the search form as a user would, by typing, clicking headers, dropping cells on the
 * filter strip and pressing OK, and compares the rows that result. Create builds the form over the
 * shared data source and Show also displays it; the other helpers need a form that exists. The
 * form searches either over a dataset of its own, leaving the caller's rows alone, or directly in
 * the caller's dataset. Shown returns whichever one the grid displays.
 */
#include "lookup/search/LookupForm.h"

#include "Documents.h"
#include "controls/buttons/Button.h"
#include "controls/grids/table/TableView.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/search/FilterPanel.h"

#include <QDropEvent>
#include <QHeaderView>

namespace korvale {

using namespace fixtures;
using testing::HasSubstr;

namespace {

class LookupFormTest : public TDocumentsTest {
protected:
    void Create(const QString& keyField, bool usesOwnDataSet = true, int rows = 0)
    {
        // The old form goes before the new one is built; assignment alone would let both exist for
        // a moment over the same source.
        Form.reset();
        Form = CreateForm<TnvLookupForm2>(&Window,
            TLookupSearch{.DataSource = &Source, .FieldName = keyField, .UseIntDS = usesOwnDataSet, .SearchRows = rows},
            QStringList{u"acKeyView\t12\tŠtevilka"_s, u"acName\t12\tNaziv"_s, u"anAmount\t8\tZnesek"_s,
                u"adTime\t14\tČas"_s, u"acKind\t6\tVrsta"_s});
    }

    void Show(const QString& keyField, bool usesOwnDataSet = true, int rows = 0)
    {
        Create(keyField, usesOwnDataSet, rows);
        ShowActive(*Form);
    }

    template <typename TControl>
    TControl& Control(const QString& name = {}) const
    {
        // An empty name matches the first child of the type. The result isn't checked, so the
        // control must exist.
        return *Form->findChild<TControl*>(name);
    }

    TnvcxGridDBTableView& View() const { return Control<TnvcxGridDBTableView>(); }
    TDataSet& Shown() const { return *View().DataController().DataSet(); }

    void Retype(const QString& editor, const QString& text) const
    {
        Control<TTextEdit>(editor).setFocus();
        // With the old text selected, typing replaces it.
        Control<TTextEdit>(editor).SelectAll();
        TypeText(text);
    }

    /// Without waiting for the pause in typing.
    void SearchFor(const QString& text) const
    {
        Retype(u"edVal"_s, text);
        // Up makes the form search at once, so the caller can compare rows as soon as this
        // returns.
        PressKey(Qt::Key_Up);
    }

    void ClickHeader(const QString& fieldName) const
    {
        QHeaderView& header = *View().horizontalHeader();
        const int section = View().DataController().ColumnByFieldName(fieldName)->Index();
        // The 20 pixels keep the click off the section's edge, where a header takes it as the
        // start of resizing.
        Click(*header.viewport(), QPoint(header.sectionViewportPosition(section) + 20, header.height() / 2));
    }

    void DropCell(int row, const QString& fieldName) const
    {
        const QModelIndex cell =
            View().model()->index(row, View().DataController().ColumnByFieldName(fieldName)->Index());
        // The click makes this the current cell and has to come before the mime data is built from
        // the view.
        Click(*View().viewport(), View().visualRect(cell).center());
        const TCellMimeData data(View());
        auto& strip = Control<TFilterStrip>();
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
        // The events go straight to the strip, without a real drag. Sending is synchronous, so the
        // local mime data outlives its use.
        QCoreApplication::sendEvent(&strip, &enter);
        QCoreApplication::sendEvent(&strip, &drop);
    }

    void ChooseCriterion(int panel, const QString& criterion) const
    {
        Control<TComboBox>(u"cbFilter_%1"_s.arg(panel)).setFocus();
        TypeText(criterion);
    }

    std::unique_ptr<TnvLookupForm2> Form;
};

} // namespace

TEST(FieldProps, AreReadFromALineWithTabs)
{
    const TFieldProps plain(u"acName\t30\tNaziv"_s);
    EXPECT_EQ(std::tuple(plain.FieldName, plain.WidthInPixels(), plain.FieldCaption, plain.FieldReadOnly),
        std::tuple(u"acName"_s, 300, u"Naziv"_s, false));
    EXPECT_TRUE(TFieldProps(u"acKey\t13\tKljuč\tT\t"_s).FieldReadOnly);
    // The flag counts only when a tab closes it. A line with no tab at all gives an empty field
    // name.
    EXPECT_FALSE(TFieldProps(u"acKey\t13\tKljuč\tT"_s).FieldReadOnly);
    EXPECT_EQ(TFieldProps(u"acName"_s).FieldName, QString());
}

TEST_F(LookupFormTest, APauseInTypingSearchesAndEnterGivesTheKey)
{
    Open(u"select * from tDoc where acName = 'Kos' order by acName"_s);
    Show(u"acName"_s);
    TypeText(u"Oblak"_s);
    // The statement admits only Kos, yet Oblak is found: the criterion on the searched column is
    // dropped.
    ASSERT_TRUE(WaitFor([&] { return Number(Shown()) == u"3"; }));
    QString reported;
    Form->OnNewValue = [&](auto&, const QString&, const QString& value, const QString&) { reported = value; };
    PressKey(Qt::Key_PageDown);
    EXPECT_TRUE(WaitFor([&] { return reported == u"Zupan"; }));

    Create(u"acName"_s);
    const TOnNextWindow user([&](QWidget&) {
        Retype(u"edVal"_s, u"O'Brien"_s);
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_EQ(Form->Value(), u"O'Brien"_s);
    // The name appears in no request text, so the value travels as a parameter and its apostrophe
    // needs no quoting. The caller's dataset still holds Kos.
    EXPECT_TRUE(Server.Requests(u"Brien"_s).empty());
    EXPECT_EQ(Numbers(Documents), u"5"_s);
}

TEST_F(LookupFormTest, SearchesByPatternNumberDateAndShortKey)
{
    Open(u"select * from tDoc where '3000' = substring(acKey, 3, 4) order by acKey"_s);
    Show(u"acKeyView"_s, true, 3);
    SearchFor(u"166"_s);
    // "166" is taken as year 16 and number 6, that is 1630000000006. Three rows from there on are
    // 6, 7 and 8.
    EXPECT_EQ(Numbers(Shown()), u"678"_s);

    ClickHeader(u"acName"_s);
    EXPECT_EQ(Control<TTextEdit>(u"cbSearch"_s).Text(), u"Naziv"_s);
    SearchFor(u"ko%"_s);
    EXPECT_EQ(Numbers(Shown()), u"56"_s);
    ClickHeader(u"acName"_s);
    // A second click on the same header reverses the order to 6, 5, while the cursor stays on Kos
    // (5).
    EXPECT_EQ(Numbers(Shown()) + Number(Shown()), u"655"_s);

    ClickHeader(u"anAmount"_s);
    EXPECT_EQ(Numbers(Shown()), u"285"_s);
    SearchFor(u"2,6"_s);
    // The comma is the decimal sign, so 3 and 7 are the first amounts from 2.6 up. The third row
    // is left out of the comparison because 1 and 3 tie at 10.
    EXPECT_EQ(Numbers(Shown()).first(2), u"85"_s);
    SearchFor(u"1 or 1=1"_s);
    // Text that isn't a number is reported instead of becoming part of the statement.
    EXPECT_EQ(TakeShownErrors().size(), 1);

    ClickHeader(u"adTime"_s);
    TypeText(u"6.3.2016"_s);
    EXPECT_EQ(Numbers(Shown()), u"4"_s);
}

TEST_F(LookupFormTest, TheKeysColumnOfAListIsTheOneSearched)
{
    Open(u"select * from tDoc order by acKey"_s);
    Form = CreateForm<TnvLookupForm2>(&Window,
        TLookupSearch{.DataSource = &Source, .FieldName = u"acKey"_s, .UseIntDS = true},
        QList<TLookupListColumn>{{u"acName"_s, u"Naziv"_s}, {u"acKey"_s, u"Ključ"_s}});
    ShowActive(*Form);
    EXPECT_EQ(Control<TTextEdit>(u"cbSearch"_s).Text(), u"Ključ"_s);
    SearchFor(u"16"_s);
    // Keys compare as text from '16' up, so 98 and 99 come last, and 00 and 01 are left out.
    EXPECT_EQ(Numbers(Shown()), u"567812"_s);
}

TEST_F(LookupFormTest, TheCallersCriteriaOnTheSearchedColumnGoAndTheOthersSurviveEverySearch)
{
    // Without the criterion on the name, the two Novaks (8 and 1) are found too.
    Open(u"select * from tDoc where acKind = 'a' or acKey >= '2' and acKind = 'b' and acName < 'Kz' "
         "order by acName, acKey"_s);
    int scrolls = 0;
    Documents.AfterScroll = [&](TDataSet&) { ++scrolls; };
    Show(u"acName"_s, false);
    Form->SetStopScrollEvents(true);
    // Showing the form scrolls too, so the count restarts just before the search.
    scrolls = 0;
    SearchFor(u"Ko"_s);
    EXPECT_EQ(Numbers(Documents), u"56812"_s);
    EXPECT_EQ(scrolls, 0);

    Show(u"acName"_s, false);
    EXPECT_EQ(Numbers(Documents), u"56812"_s);
    EXPECT_GT(scrolls, 0);
    // The caller's "or" is put in brackets; without them the added condition would bind to its
    // last part alone.
    EXPECT_THAT(Documents.SQL().toStdString(), HasSubstr("(acKind = 'a' or acKey >= '2' and acKind = 'b') AND"));
    // The handler refers to a local variable, and Documents outlives the test body.
    Documents.AfterScroll = {};
}

TEST_F(LookupFormTest, OverACopyASearchOrAFilterFindsAllThatMatchWhateverTheCallersCriteriaOnItsField)
{
    const auto sorted = [](QString numbers) {
        std::ranges::sort(numbers);
        return numbers;
    };

    // A function of the date is not a criterion on it.
    Open(u"select * from tDoc where adTime >= '2016-03-05' and adTime < '2016-03-06' "
         "and datepart(ms, adTime) < 5 order by acKey"_s);
    Show(u"acKey"_s);
    EXPECT_EQ(Numbers(Shown()), u"3681"_s);
    ClickHeader(u"adTime"_s);
    TypeText(u"1.1.2016"_s);
    // Document 4 from 2020 appears, so the caller's upper bound is gone; 2 stays out, since its 7
    // ms fail the condition on datepart. Four rows tie on the time, hence the sorting.
    EXPECT_EQ(sorted(Numbers(Shown())), u"13468"_s);
    EXPECT_THAT(Form->SearchSQL().toStdString(), HasSubstr("where datepart(ms, adTime) < 5 AND adTime >= :"));

    Open(u"select * from tDoc where acKind = 'b' order by acKey"_s);
    Show(u"acKey"_s);
    DropCell(0, u"acKind"_s);
    EXPECT_EQ(Numbers(Shown()), u"381"_s);
    Retype(u"edFilter_0"_s, u"a"_s);
    // Kept beside the panel's 'a', the caller's 'b' would leave no rows. Closing the panel then
    // shows all eight documents, so that criterion doesn't come back.
    EXPECT_EQ(Numbers(Shown()), u"562"_s);
    Click(*Control<TFilterPanel>().findChild<TnvcxButton*>());
    EXPECT_EQ(Numbers(Shown()), u"34567812"_s);
}

TEST_F(LookupFormTest, AFailedSearchIsReportedAndLeavesTheRowsAsTheyWere)
{
    Open(u"select * from tDoc order by acName, acKey"_s);
    Show(u"acName"_s, false);
    SearchFor(u"N"_s);
    // Leaves the cursor off the first row, so a reload that merely went to the top would show in
    // the comparison.
    PressKey(Qt::Key_Down);
    const QString before = Numbers(Documents) + Number(Documents);
    Server.Fail({u"tDoc"_s}, 1205, u"deadlock"_s);
    SearchFor(u"Z%"_s);
    EXPECT_THAT(TakeShownErrors().join(u' ').toStdString(), HasSubstr("deadlock"));
    EXPECT_EQ(Numbers(Documents) + Number(Documents), before);
    EXPECT_EQ(Form->SearchSQL(), Documents.SQL());
}

TEST_F(LookupFormTest, DroppedCellsBecomeFilterPanels)
{
    Open(u"select * from tDoc order by anQId"_s);
    Show(u"acKey"_s);
    DropCell(1, u"acName"_s);
    EXPECT_EQ(Numbers(Shown()), u"2"_s);
    DropCell(0, u"acName"_s);
    // The second drop is on the same field and reuses its panel.
    ASSERT_EQ(Form->findChildren<TFilterPanel*>().size(), 1);
    ChooseCriterion(0, u"v"_s);
    Retype(u"edFilter_0"_s, u"ov"_s);
    EXPECT_EQ(Numbers(Shown()), u"168"_s);

    DropCell(0, u"anAmount"_s);
    EXPECT_EQ(Numbers(Shown()), u"1"_s);
    ChooseCriterion(1, u"<"_s);
    // The amount dropped is 10. Typing "<" leaves both 100 and 3, so the criterion chosen is "not
    // equal" and not "less than".
    EXPECT_EQ(Numbers(Shown()), u"68"_s);
    Retype(u"edFilter_1"_s, u"x"_s);
    // "x" is no number and turns into 0; none of the three amounts is 0, so 1, 6 and 8 all stay.
    EXPECT_EQ(Control<TTextEdit>(u"edFilter_1"_s).Text() + Numbers(Shown()), u"0168"_s);

    for (TFilterPanel* panel : Form->findChildren<TFilterPanel*>())
        Click(*panel->findChild<TnvcxButton*>());
    EXPECT_EQ(Control<TFilterStrip>().height(), 14);
    // Lets the closed panels finish going away. Numbering goes on regardless, so the next panel is
    // 2 and not 0.
    ProcessEvents();
    DropCell(0, u"adTime"_s);
    EXPECT_EQ(Numbers(Shown()), u"1368"_s);
    ChooseCriterion(2, u"o"_s);
    // From the dropped time onwards 2 and 4 join in, while the Null times stay out. The upper date
    // then removes 4, which is from 2020.
    EXPECT_EQ(Numbers(Shown()), u"123468"_s);
    Retype(u"dtpFilterDo_2"_s, u"31.12.2019"_s);
    EXPECT_EQ(Numbers(Shown()), u"12368"_s);
}

TEST_F(LookupFormTest, OkTakesTheRowOfWhatHasJustBeenTyped)
{
    Open(u"select * from tDoc order by acName"_s);
    Create(u"acName"_s);
    const TOnNextWindow user([&](QWidget&) {
        Retype(u"edVal"_s, u"O'B"_s);
        // The pause in typing hasn't passed yet, so OK itself has to carry out the search;
        // otherwise the form would return the row it stood on before.
        Click(Control<TnvcxButton>(u"btnOK"_s));
    });
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_EQ(Form->Value(), u"O'Brien"_s);
}

TEST_F(LookupFormTest, NeedsAKeyOrTheSearchFieldsOfALookup)
{
    Open(u"select * from tDoc"_s);
    EXPECT_THROW(Show({}), Exception);
    TVoLookupComboBox combo(&Window);
    EXPECT_THROW(CreateForm<TnvLookupForm2>(combo), Exception);

    TVoDataSourceInfo source;
    source.SQL = u"select acKey, acName from tDoc where acKind = 'a' order by acKey"_s;
    source.SearchFields = u"acKey"_s;
    source.DisplayValue = u"[acKey]"_s;
    source.Columns = {u"acKey|acName"_s, u"Ključ|Naziv"_s, u"90|120"_s, {}, {}};
    combo.Lookup().SetCustomDataSource(source);
    Form = CreateForm<TnvLookupForm2>(combo);
    EXPECT_EQ(Numbers(Shown()), u"562"_s);
    EXPECT_EQ(View().DataController().Columns()[1]->Caption(), u"Naziv"_s);

    // The lookup's own statement needs the values that its owner gives it, for every search too.
    source.SQL = u"select acKey, acName from tDoc where acKind = :Kind order by acKey"_s;
    combo.Lookup().SetCustomDataSource(source);
    // Has to be set before the form is created, because the form opens its rows then. A search
    // runs the statement again and needs the value again: 'b' with keys from '1' up gives 8 and 1.
    combo.Properties().OnParamValueRequired = [](const QString& name, QVariant& value) {
        if (name == u"Kind")
            value = u"b"_s;
    };
    Form = CreateForm<TnvLookupForm2>(combo);
    EXPECT_EQ(Numbers(Shown()), u"381"_s);
    ShowActive(*Form);
    SearchFor(u"1"_s);
    EXPECT_EQ(Numbers(Shown()), u"81"_s);
}

} // namespace korvale
