#include "lookup/filter/FilterDialog.h"

#include "common/hooks/RedirectedFunctions.h"
#include "controls/buttons/Button.h"
#include "controls/combos/ComboBox.h"
#include "controls/editors/CheckBox.h"
#include "dataset/Field.h"
#include "lookup/filter/CriterionTypes.h"
#include "lookup/filter/SearchRow.h"
#include "lookup/grid/Grid.h"
#include "platform/Literals.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace korvale {

namespace {

constexpr QSize InitialSize{792, 480};
constexpr int Spacing = 8;
constexpr int ButtonWidth = 80;
constexpr int ButtonPadding = 6;
constexpr int LabelPadding = 4;
constexpr TColor FormColor = 0xE5E0D8;
constexpr TColor FocusedColor = 0xDAECEF;
/// The columns are stretched or squeezed to the grid if they miss its width by less than this share of the form's.
constexpr double FitTolerance = 0.2;

int WidestCaption(const TVoDataSourceColumns& columns, const QFontMetrics& metrics)
{
    int width = 0;
    for (int column = 0; column < columns.FieldNameCount(); ++column)
        width = std::max(width, metrics.horizontalAdvance(columns.GetDisplayName(column) + u":M"_s) + LabelPadding);
    return width;
}

TnvcxButton* NewButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new TnvcxButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumWidth(ButtonWidth);
    // A click must not move the focus, or an entry that is not valid could not be cancelled.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

bool TVoFilterDialogForm::EditFilter(QWidget* owner, TVoFilter& filter, const QFont* font, bool allowMultiSort,
    const TVoFilterSyncEvent& syncEvent, QObject* parentComponent)
{
    // The owner may be freed while the dialog is shown, and then takes it along.
    const QPointer form = new TVoFilterDialogForm(owner, filter, font, allowMultiSort, syncEvent, parentComponent);
    const auto free = qScopeGuard([&form] { delete form; });
    if (form->ShowModal() != mrOk)
        return false;
    auto* comboBox = qobject_cast<TVoCustomLookupComboBox*>(form->FParentComponent);
    if (!comboBox)
        return true;
    filter.Assign(form->FFilter.get());
    return !form->LocateInParent(*comboBox);
}

TVoFilterDialogForm::TVoFilterDialogForm(QWidget* owner, TVoFilter& filter, const QFont* font, bool allowMultiSort,
    TVoFilterSyncEvent syncEvent, QObject* parentComponent)
    : TnvBaseFormSkinned(owner)
    , FOrigFilter(filter)
    , FFilter(filter.Clone())
    , FSyncEvent(std::move(syncEvent))
    , FParentComponent(parentComponent)
{
    TVoDataSourceInfo& source = FFilter->DataSource;
    if (source.Source == TVoDataSource::dsDataSet)
        throw EVoDataSourceError(u"TDataSet based data sources are not yet supported by the filter dialog."_s);
    // Or it would follow the search field.
    if (source.ResultField.isEmpty())
        source.ResultField = source.GetResultField(true);

    setWindowFlag(Qt::Tool);
    setWindowTitle(u"Iskanje"_s);
    resize(InitialSize);
    if (font)
        setFont(*font);
    TVoFilterDialogForm::SetSkinInfo({});
    CreateControls();
    SetUpSearch();
    SetUpGrid(allowMultiSort);
    SetUpCriteria();
}

TVoFilterDialogForm::~TVoFilterDialogForm()
{
    // These call back as they go, which they must not do once the members are gone.
    FIsLoading = true;
    delete FCriteria;
    delete FSearchRow;
}

void TVoFilterDialogForm::SetSkinInfo(const TnvSkinInfo& skinInfo)
{
    QPalette colors;
    TEditStyle normal;
    TEditStyle focused;
    if (!skinInfo.ActivePainter()) {
        colors.setColor(QPalette::Window, ToQColor(FormColor));
        normal.Color = FormColor;
        normal.BorderStyle = TEditBorderStyle::ebsFlat;
        normal.ButtonStyle = TEditButtonStyle::btsSimple;
        focused.Color = FocusedColor;
    }
    setPalette(colors);
    FEditStyleController.SetStyle(TEditState::esNormal, normal);
    FEditStyleController.SetStyle(TEditState::esFocused, focused);
}

void TVoFilterDialogForm::CreateControls()
{
    FSearchRow = new TVoFilterSearchRow(this, FFilter->DataSource, FEditStyleController);
    FFixedWhereSegment = new TnvcxCheckBox(this);
    FFixedWhereSegment->setObjectName(u"Chk_FixedWhereSegment"_s);
    FCriteria = new TVoGroupBox(this);
    FCriteria->setObjectName(u"Pan_FilterContainer"_s);
    FFilterActive = new TnvcxCheckBox(this);
    FFilterActive->setObjectName(u"Chk_FilterActive"_s);
    FFilterActive->SetCaption(u"Upoštevaj filter pri zgornjem informativnem prikazu"_s);
    FFilterActive->hide();
    auto* criteriaRow = new QHBoxLayout;
    criteriaRow->addWidget(FCriteria, 1);
    criteriaRow->addLayout(CreateButtons());
    FGridContainer = new QWidget(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    column->setSpacing(Spacing);
    column->addWidget(FSearchRow);
    column->addWidget(FFixedWhereSegment, 0, Qt::AlignLeft);
    column->addLayout(criteriaRow);
    column->addWidget(FGridContainer, 1);
}

QLayout* TVoFilterDialogForm::CreateButtons()
{
    TnvcxButton* ok = NewButton(u"btnOK"_s, u"Potrdi"_s, this);
    ok->OnClick = [this] { AcceptSelection(); };
    TnvcxButton* cancel = NewButton(u"btnCancel"_s, u"Prekliči"_s, this);
    cancel->ModalResult = mrCancel;
    cancel->Cancel = true;

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, ButtonPadding, 0, 0);
    buttons->addWidget(ok, 0, Qt::AlignTop);
    buttons->addWidget(cancel, 0, Qt::AlignTop);
    return buttons;
}

void TVoFilterDialogForm::SetUpSearch()
{
    TVoCustomLookupComboBox& pattern = SearchPattern();
    const bool descends = GetRedirectedFunctions().IsNavigatorDescendingOrder(this);
    pattern.SetKeyOrder(descends ? TVoSortDirection::dsdDescending : TVoSortDirection::dsdAscending);
    pattern.MaxRecordFetch = FFilter->MaxRecordFetch;
    pattern.OnKeyDown = [this](QKeyEvent& key) { SearchKeyDown(key); };
    pattern.Properties().OnParamValueRequired = [this](auto& name, auto& value) { SupplyParamValue(name, value); };
    FSearchRow->SearchFields().Properties().OnEditValueChanged = [this](TCustomEdit&) {
        if (!FIsLoading)
            SearchFieldChanged();
    };
}

void TVoFilterDialogForm::SetUpGrid(bool allowMultiSort)
{
    SearchPattern().DetachGrid(FGridContainer);
    TVoGrid& grid = Grid();
    grid.SetMultiSort(allowMultiSort);
    grid.OnUserSort = [this](TVoGrid&) { GridSorted(); };
    grid.OnKeyDown = [this](QKeyEvent& key) { AcceptOnEnter(key); };
    grid.OnRowDblClick = [this](TVoGrid&) { AcceptSelection(); };
    grid.OnRowsAllocated = [this](TVoGrid&) { FitColumns(); };
    grid.OnScrollRow = [this](TVoGrid& sender, IVoRecord*) { FSyncTimer.start(sender.Lookup().TypingTimeout); };
    FSyncTimer.setSingleShot(true);
    connect(&FSyncTimer, &QTimer::timeout, this, GuardedSlot([this] {
        if (FSyncEvent && isVisible())
            FSyncEvent(Grid().GetRecordByNode(Grid().ActiveNode()));
    }));
}

void TVoFilterDialogForm::SetUpCriteria()
{
    FCriteria->SetStyleController(&FEditStyleController);
    FCriteria->MaxLabelWidth = WidestCaption(FFilter->DataSource.Columns, fontMetrics());
    FCriteria->OnFilterChanged = [this](QObject&, TVoFilterChangeType) {
        UpdateTabOrder();
        FilterCriteriaChanged();
    };

    const TVoFilter::TFixedWhereSegment& fixed = FFilter->FixedWhereSegment;
    FFixedWhereSegment->setVisible(!fixed.Segment.isEmpty());
    FFixedWhereSegment->SetCaption(fixed.DisplayName);
    FFixedWhereSegment->SetChecked(fixed.Enabled);
    FFixedWhereSegment->Properties().ImmediatePost = true;
    FFixedWhereSegment->Properties().OnEditValueChanged = [this](TCustomEdit&) { FilterCriteriaChanged(); };
}

/// New editors come last in the order, although they stand before the buttons and the grid.
void TVoFilterDialogForm::UpdateTabOrder()
{
    QWidget* previous = FFixedWhereSegment;
    for (QWidget* editor : FCriteria->findChildren<TCustomEdit*>())
        setTabOrder(std::exchange(previous, editor), editor);
}

TVoCustomLookupComboBox& TVoFilterDialogForm::SearchPattern() const
{
    return FSearchRow->SearchPattern();
}

TVoGrid& TVoFilterDialogForm::Grid() const
{
    return *SearchPattern().Lookup().Grid();
}

void TVoFilterDialogForm::DoCreate()
{
    TnvBaseFormSkinned::DoCreate();
    LoadAndLookUp();
}

void TVoFilterDialogForm::DoShow()
{
    TnvBaseFormSkinned::DoShow();
    TVoCustomLookupComboBox& pattern = SearchPattern();
    if (FFilter->Key.ValueIsPartial) {
        // The user is in the middle of typing this text, which the first focus must not select.
        pattern.Properties().AutoSelect = false;
        pattern.InnerEdit().end(false);
        connect(&pattern, &TCustomEdit::Entered, this, [&pattern] { pattern.Properties().AutoSelect = true; });
    }
    pattern.setFocus();
}

void TVoFilterDialogForm::DoClose(TCloseAction& action)
{
    SaveFilter();
    TnvBaseFormSkinned::DoClose(action);
}

void TVoFilterDialogForm::SearchKeyDown(QKeyEvent& key)
{
    const bool isDown = key.key() == Qt::Key_Down;
    if (isDown || IsEnterKey(key))
        FinishTyping();
    if (key.key() == Qt::Key_Escape) {
        key.setAccepted(FSearchRow->HideDateHint());
    } else if (isDown && Grid().RecNoOf(0) > 0) {
        SearchPattern().Lookup().DataProvider().SetRecNo(1);
        Grid().SyncSelectionToRecNo();
        Grid().setFocus();
        key.accept();
    } else {
        AcceptOnEnter(key);
    }
}

/// Not on an empty result; but on rows that are still on their way.
void TVoFilterDialogForm::AcceptOnEnter(QKeyEvent& key)
{
    if (!IsEnterKey(key))
        return;
    key.accept();
    if (Grid().NodeCount() > 0 || SearchPattern().Lookup().DataProvider().GetIsFetching())
        AcceptSelection();
}

void TVoFilterDialogForm::GridSorted()
{
    const TVoGridSortColumns& order = Grid().SortColumns();
    if (order.Count() == 1 && QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier))
        FSearchRow->SearchFields().SetItemIndex(order.GetColumn(0).Index);
}

void TVoFilterDialogForm::FitColumns()
{
    // The first rows may come before the form is shown.
    layout()->activate();
    FGridContainer->layout()->activate();
    if (std::abs(Grid().GetRequiredAutoWidth() - Grid().width() + 2) < FitTolerance * width())
        Grid().AutoResizeColumns();
}

void TVoFilterDialogForm::HandleGridDrop(TVoGrid& grid)
{
    const int column = grid.FocusedColumn();
    if (&grid != &Grid() || column < 0 || grid.RecNoOf(grid.ActiveNode()) == 0)
        return;
    const TVoGridCell cell = grid.GetCellValue(grid.ActiveNode(), column);
    const TVoGenericDataType type = CriterionTypeOf(cell.DataType);
    const TVoMemoryDataSet& rows = grid.Lookup().DataProvider().DataSet();
    if (type == TVoGenericDataType::gdtUnknown || rows.IsHeldAsText(grid.ColumnInfo(column).FieldIndex))
        return;
    FCriteria->AddFilterCriterion(
        {grid.GetFieldNameByColumnIndex(column), TVoComparisonOperator::coStarts, type, {cell.Value}},
        FFilter->DataSource.Columns.GetDisplayName(column));
}

/// That of the focused row, or else of the first. A row that has not arrived has none: the server may hold it back
/// for as long as it likes, and the user is not kept waiting for it.
IVoRecord* TVoFilterDialogForm::ChosenRecord() const
{
    return Grid().GetRecordByNode(std::max(0, Grid().ActiveNode()));
}

void TVoFilterDialogForm::AcceptSelection()
{
    FinishTyping();
    PostFocusedEdit();
    if (const IVoRecord* record = ChosenRecord()) {
        const QString name = FFilter->DataSource.GetResultField(false);
        const TField* field = FFilter->DataSource.FindMappedField(record->GetDataSet(), name);
        FFilter->Key.Value = field ? field->Value() : record->GetFieldValueByName(name);
        FFilter->Key.ValueIsPartial = false;
    }
    SaveFilter();
    FOrigFilter.Assign(FFilter.get());
    SetModalResult(mrOk);
}

bool TVoFilterDialogForm::LocateInParent(TVoCustomLookupComboBox& parent)
{
    bool isFound = false;
    try {
        parent.SetEditValueEx(FFilter->Key.Value, false, true);
        if (const IVoRecord* record = ChosenRecord()) {
            const QStringList names = record->GetDataSet().Fields().FieldNames();
            const QVariantList values = SearchPattern().Lookup().DataProvider().GetRowValues();
            isFound = parent.Lookup().DataProvider().Locate(names, values);
        }
    } catch (const Exception&) {
        // The caller sets the value next, and the user hears of what is wrong then.
        return false;
    }
    parent.TriggerOnCloseUp(true);
    return isFound;
}

} // namespace korvale
