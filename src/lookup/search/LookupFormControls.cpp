// The search form's controls, and what the user does with them.

#include "component/nvdatabase/Dataset.h"
#include "controls/buttons/Button.h"
#include "controls/grids/Grid.h"
#include "controls/panels/Panel.h"
#include "lookup/search/FilterPanel.h"
#include "lookup/search/LookupForm.h"
#include "platform/Text.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace korvale {

namespace {

constexpr QSize FormSize(800, 360);
constexpr QSize EditorSize(121, 21);
constexpr QSize ButtonSize(75, 25);
constexpr QMargins SearchRowMargins(54, 0, 11, 0);
constexpr int PanelHeight = 41;
constexpr int Gap = 6;
constexpr TColor TopBorderColor = 7286540;
constexpr int TypingPause = 500;
constexpr int ScrollingPause = 200;
constexpr int PageRows = 12;

QHBoxLayout* NewRow(TnvcxPanel& panel, const QMargins& margins)
{
    panel.setFixedHeight(PanelHeight);
    auto* row = new QHBoxLayout(&panel);
    row->setContentsMargins(margins);
    row->setSpacing(Gap);
    return row;
}

} // namespace

TnvLookupForm2::TnvLookupForm2(QWidget* owner)
    : TnvBaseFormSkinned(owner)
{
    setWindowTitle(u" "_s);
    resize(FormSize);
    QWidget* searchRow = CreateSearchRow();
    QWidget* grid = CreateGrid();
    auto* strip = new TFilterStrip(*FView, this);
    strip->setObjectName(u"gbFilter"_s);
    strip->OnFilterChange = [this](const TFieldFilter& filter) {
        Reopen([&](TSearchStatement& statement) { statement.SetFilter(filter); });
    };
    strip->OnFilterRemove = [this](const QString& fieldName) {
        Reopen([&](TSearchStatement& statement) { statement.RemoveFilter(fieldName); });
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(searchRow);
    column->addWidget(strip);
    column->addWidget(grid, 1);
    column->addWidget(CreateButtonRow());

    FRefreshTimer.setSingleShot(true);
    FRefreshTimer.setInterval(TypingPause);
    connect(&FRefreshTimer, &QTimer::timeout, this, GuardedSlot([this] { Search(); }));
    FNewValueTimer.setSingleShot(true);
    FNewValueTimer.setInterval(ScrollingPause);
    connect(&FNewValueTimer, &QTimer::timeout, this, GuardedSlot([this] { ReportNewValue(); }));
}

QWidget* TnvLookupForm2::CreateSearchRow()
{
    auto* panel = new TnvcxPanel(this);
    panel->BorderProperties.SetBordersState(TnvBordersState::brsNormal);
    panel->SetBorders(AllBorders);
    panel->SetBorderColor(TopBorderColor);

    FColumnCombo = new TnvcxLabeledImageComboBox(panel);
    FColumnCombo->setObjectName(u"cbSearch"_s);
    FColumnCombo->SetCaption(u"Išči po"_s);
    FColumnCombo->setFixedSize(EditorSize);

    FDateEdit = new TnvcxLabeledDateEdit(panel);
    FDateEdit->setObjectName(u"dtVal"_s);
    FDateEdit->SetLabelVisible(false);
    FDateEdit->setFixedSize(EditorSize);
    FDateEdit->Properties().WeekNumbers = true;
    FDateEdit->Properties().OnChange = [this](TCustomEdit&) {
        if (std::exchange(FEnteredDate, FDateEdit->GetDate()) != FDateEdit->GetDate())
            Search();
    };

    FTextEdit = new TnvcxLabeledTextEdit(panel);
    FTextEdit->setObjectName(u"edVal"_s);
    FTextEdit->SetLabelVisible(false);
    FTextEdit->setFixedHeight(EditorSize.height());
    FTextEdit->Properties().AutoSelect = false;
    FTextEdit->Properties().OnChange = [this](TCustomEdit&) { TextChanged(); };
    FTextEdit->OnKeyDown = [this](QKeyEvent& key) { SearchKeyDown(key); };

    QHBoxLayout* row = NewRow(*panel, SearchRowMargins);
    row->addWidget(FColumnCombo);
    row->addWidget(FDateEdit);
    row->addWidget(FTextEdit, 1);
    row->addStretch();
    return panel;
}

QWidget* TnvLookupForm2::CreateGrid()
{
    auto* grid = new TnvcxGrid(this);
    grid->setObjectName(u"SearchGrid"_s);
    FView = &grid->CreateView<TnvcxGridDBTableView>();
    FView->SetOptions({.IncSearch = true,
        .DragCells = true,
        .DataRowSizing = true,
        .ColumnFiltering = false,
        .ColumnSorting = false,
        .GroupByBox = false});
    Model().SetGridMode(true);
    Model().AllowEditing = Model().AllowInserting = Model().AllowDeleting = false;
    FView->OnColumnHeaderClick = [this](TGridColumn& column) { HeaderClick(column); };
    FView->OnColumnPosChanged = [this](TGridColumn&) { SelectFirstColumn(); };
    FView->OnCellDblClick = [this](TGridColumn&) { AcceptRow(); };
    FView->OnKeyDown = [this](QKeyEvent& key) {
        key.setAccepted(IsEnterKey(key));
        if (IsEnterKey(key))
            AcceptRow();
    };
    return grid;
}

QWidget* TnvLookupForm2::CreateButtonRow()
{
    auto* panel = new TnvcxPanel(this);
    QHBoxLayout* row = NewRow(*panel, {0, 0, SearchRowMargins.right(), 0});
    row->addStretch();
    const auto addButton = [&](const QString& name, const QString& caption) {
        auto* button = new TnvcxButton(caption, panel);
        button->setObjectName(name);
        button->setFixedSize(ButtonSize);
        row->addWidget(button);
        return button;
    };
    TnvcxButton* ok = addButton(u"btnOK"_s, u"Potrdi"_s);
    ok->Default = true;
    ok->OnClick = [this] {
        // The rows may still be those of the text before.
        if (FRefreshTimer.isActive())
            Search();
        AcceptRow();
    };
    TnvcxButton* cancel = addButton(u"btnCancel"_s, u"Prekliči"_s);
    cancel->ModalResult = mrCancel;
    cancel->Cancel = true;
    return panel;
}

void TnvLookupForm2::FillSearchColumns()
{
    QList<TImageComboBoxItem> items;
    for (const TGridColumn* column : Model().Columns())
        items.append({column->FieldName(), column->Caption()});
    FColumnCombo->Properties().Items = items;
    FColumnCombo->SetItemIndex(0);
    FColumnCombo->Properties().OnEditValueChanged = [this](TCustomEdit&) { SearchColumnChosen(); };
}

void TnvLookupForm2::ShowOrder()
{
    Model().ClearSorting();
    for (const TVoSortField& entry : FStatement.Order().Fields) {
        const bool isAscending = entry.SortDirection == TVoSortDirection::dsdAscending;
        for (TGridColumn* column : TGridColumns(Model().Columns())) {
            if (SameText(column->FieldName(), entry.FieldName)
                || SameText(MappedName(column->FieldName()), entry.FieldName))
                Model().SortBy(*column, isAscending ? TSortOrder::soAscending : TSortOrder::soDescending, true);
        }
    }
}

void TnvLookupForm2::ShowSearchEditor()
{
    const bool isByDate = IsDateTimeType(SearchField().DataType);
    FDateEdit->setHidden(!isByDate);
    FTextEdit->setHidden(isByDate);
}

void TnvLookupForm2::SearchColumnChosen()
{
    TGridColumn* column = Model().ColumnByFieldName(VarToStr(FColumnCombo->EditValue()));
    if (!column)
        return;
    column->SetIndex(0);
    if (IsNumericType(SearchField().DataType) && !ParseSearchNumber(FTextEdit->Text()))
        FTextEdit->SetText({});
    ShowSearchEditor();
    (FTextEdit->isHidden() ? static_cast<QWidget*>(FDateEdit) : FTextEdit)->setFocus();
    SortBy(*column);
    Search();
}

void TnvLookupForm2::HeaderClick(TGridColumn& column)
{
    if (column.Index() == 0) {
        SortBy(column);
        return;
    }
    column.SetIndex(0);
    SelectFirstColumn();
}

void TnvLookupForm2::SelectFirstColumn()
{
    FColumnCombo->SetEditValue(Model().Columns().first()->FieldName());
}

void TnvLookupForm2::TextChanged()
{
    FArrowKeyUsed = false;
    FRefreshTimer.start();
}

/// Unless a search has just cancelled the form.
void TnvLookupForm2::AcceptRow()
{
    if (ModalResult() == mrNone)
        SetModalResult(mrOk);
}

void TnvLookupForm2::SearchKeyDown(QKeyEvent& key)
{
    const QHash<int, int> steps{
        {Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -PageRows}, {Qt::Key_PageDown, PageRows}};
    if (IsEnterKey(key)) {
        if (!FArrowKeyUsed)
            Search();
        AcceptRow();
        key.accept();
    } else if (steps.contains(key.key())) {
        // A search that is still to come would take the row away again.
        if (FRefreshTimer.isActive())
            Search();
        DataSet().MoveBy(steps[key.key()]);
        FArrowKeyUsed = true;
        key.accept();
    }
}

} // namespace korvale
