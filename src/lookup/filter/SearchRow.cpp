/*
 * Joins a choice of column with the text that is looked up in it. The chosen column's field
 * decides, through AdaptToSearchField, whether a hint for dates and a calendar button are offered.
 * The button opens a date edit that otherwise stays hidden; the chosen date is written into the
 * search text and looked up from there, so the lookup has a single source for its pattern. Closing
 * the calendar hands style and focus back to the search text.
 */
#include "lookup/filter/SearchRow.h"

#include "controls/combos/ComboBox.h"
#include "controls/combos/DateEdit.h"
#include "controls/labels/Label.h"
#include "dataset/Field.h"
#include "lookup/filter/DateHint.h"
#include "platform/Literals.h"

#include <QHBoxLayout>

namespace korvale {

using enum TEditState;

namespace {

constexpr int Spacing = 8;
constexpr int SearchFieldsWidth = 142;

} // namespace

TVoFilterSearchRow::TVoFilterSearchRow(
    QWidget* parent, const TVoDataSourceInfo& source, TEditStyleController& styleController)
    : TGuarded(parent)
    , FSource(source)
    , FSearchFields(new TComboBox(this))
    , FSearchPattern(new TVoLookupComboBox(this))
    , FDateEdit(new TDateEdit(this))
    , FDateHint(new TVoDateHint(*FSearchPattern))
{
    setObjectName(u"Pan_PatternEntry"_s);
    for (TCustomEdit* editor : std::initializer_list<TCustomEdit*>{FSearchFields, FSearchPattern, FDateEdit})
        editor->SetStyleController(&styleController);
    SetUpSearchFields();
    SetUpSearchPattern();
    SetUpDateEdit();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(Spacing);
    row->addWidget(new TnvcxLabel(u"Išči po:"_s, this));
    row->addWidget(FSearchFields);
    row->addWidget(FSearchPattern, 1);
}

TVoFilterSearchRow::~TVoFilterSearchRow()
{
    // The child editors outlive this body, as QWidget's destructor frees them later. Their
    // callbacks into the row are cut first, and the hint goes while the search text it was built
    // on still exists.
    FDateEdit->Properties().OnCloseUp = {};
    FSearchPattern->disconnect(this);
    delete FDateHint;
}

void TVoFilterSearchRow::SetUpSearchFields()
{
    QStringList captions;
    // Without a match the first column is selected; with several, the last one wins.
    int selected = 0;
    for (int column = 0; column < FSource.Columns.FieldNameCount(); ++column) {
        captions << FSource.Columns.GetDisplayName(column);
        if (FSource.IsSearchField(FSource.MapFieldName(FSource.Columns.GetFieldName(column))))
            selected = column;
    }
    FSearchFields->setObjectName(u"Cb_SearchFields"_s);
    FSearchFields->setFixedWidth(SearchFieldsWidth);
    FSearchFields->Properties().DropDownListStyle = TDropDownListStyle::lsFixedList;
    FSearchFields->Properties().ImmediatePost = true;
    FSearchFields->Properties().Items = captions;
    FSearchFields->SetItemIndex(selected);
}

void TVoFilterSearchRow::SetUpSearchPattern()
{
    FSearchPattern->setObjectName(u"Lcb_SearchPattern"_s);
    FSearchPattern->OnBeforeEditValueLookup = [this](auto&, QString&, TVoDataTypeHint& hint) {
        if (SearchesDates())
            hint = TVoDataTypeHint::dhDateTime;
    };
    FSearchPattern->Properties().OnBeforeButtonClick = [this](TCustomEdit& sender, int index, bool& allowDefault) {
        // For the calendar button the combo box's own reaction is suppressed; other buttons keep
        // theirs.
        allowDefault = index != sender.Properties().IndexOfButton(DateButtonTag);
        if (!allowDefault)
            OpenCalendar();
    };
    connect(FSearchPattern, &TCustomEdit::Exited, this, [this] { HideDateHint(); });
}

void TVoFilterSearchRow::SetUpDateEdit()
{
    FDateEdit->setObjectName(u"Dat_SearchPattern"_s);
    FDateEdit->hide();
    FDateEdit->Properties().PopupAlignment = Qt::AlignRight;
    FDateEdit->Properties().ImmediatePost = true;
    FDateEdit->Properties().OnCloseUp = [this](TCustomEdit&) { CalendarClosed(); };
    FDateEdit->OnPost = [this] { DateChosen(); };
}

QString TVoFilterSearchRow::SearchFieldName() const
{
    const int column = FSearchFields->ItemIndex();
    // Gives an empty name when no column is selected, which callers have to expect.
    return column < 0 ? QString() : FSource.Columns.GetFieldName(column);
}

void TVoFilterSearchRow::SetDataSource(const TVoDataSourceInfo& source)
{
    FSearchPattern->Lookup().SetCustomDataSource(source);
    // The button follows FOffersCalendar, as the last AdaptToSearchField left it, and not the
    // fields of the new source.
    UpdateDateButton();
}

bool TVoFilterSearchRow::SearchesDates()
{
    const QString name = SearchFieldName();
    // The type can only be read while the lookup's dataset has the field. A field once seen to
    // hold dates is therefore remembered by name, and still counts when the dataset no longer
    // shows it.
    const TField* field = FSource.FindMappedField(FSearchPattern->Lookup().DataProvider().DataSet(), name);
    if (field && IsDateTimeType(field->DataType()) && !FDateFields.contains(name))
        FDateFields << name;
    return FDateFields.contains(name);
}

void TVoFilterSearchRow::AdaptToSearchField()
{
    // The flag comes first because UpdateDateButton reads it. The dialog searches before it calls
    // this, so that the dataset can tell the new field's type.
    FOffersCalendar = SearchesDates();
    UpdateDateButton();
    FDateHint->setVisible(FOffersCalendar);
}

void TVoFilterSearchRow::UpdateDateButton()
{
    TEditProperties& properties = FSearchPattern->Properties();
    // Removing first keeps repeated calls from adding a second calendar button.
    properties.RemoveButtons(DateButtonTag);
    if (FOffersCalendar)
        properties.AddButton({.Kind = TEditButtonKind::bkDown, .Tag = DateButtonTag});
}

bool TVoFilterSearchRow::HideDateHint()
{
    // The result tells the caller whether there was a hint to hide.
    const bool wasShown = FDateHint && !FDateHint->isHidden();
    if (wasShown)
        FDateHint->hide();
    return wasShown;
}

/// The date edit stays behind the search text, which meanwhile looks as if the calendar were its own.
void TVoFilterSearchRow::OpenCalendar()
{
    FDateEdit->setGeometry(FSearchPattern->geometry());
    FDateEdit->lower();
    FDateEdit->show();
    // The focused look is set as the normal one, so the search text keeps it while the calendar
    // has the focus. CalendarClosed clears it again.
    FSearchPattern->SetStyle(esNormal, FSearchPattern->EffectiveStyle(esFocused));
    FDateEdit->DropDown();
}

void TVoFilterSearchRow::CalendarClosed()
{
    FSearchPattern->SetStyle(esNormal, {});
    // Focus returns only if the date edit still has it, so a click on another control is
    // respected. This must precede hide, since Qt moves the focus on by itself when a focused
    // widget is hidden.
    if (FDateEdit->Focused())
        FSearchPattern->setFocus();
    FDateEdit->hide();
}

void TVoFilterSearchRow::DateChosen()
{
    SetPattern(FDateEdit->Text());
    // With the text selected, the next key typed replaces the date.
    FSearchPattern->SelectAll();
    FSearchPattern->PerformLookup(TVoSearchMode::smFullTextSearch, -1);
}

void TVoFilterSearchRow::resizeEvent(QResizeEvent*)
{
    // The date edit is not in the layout, so its geometry is copied by hand to stay under the
    // search text.
    FDateEdit->setGeometry(FSearchPattern->geometry());
}

} // namespace korvale
