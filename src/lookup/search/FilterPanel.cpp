/*
 * Turns cells dropped from a grid view into filter conditions, one panel for each field. The strip
 * checks that the drag comes from its own view, then builds a panel from the focused cell's field,
 * caption and value. A change in the panel's editors or criterion goes through its OnChange to the
 * strip, which passes the panel's Filter() on to OnFilterChange. Closing a panel reports the field
 * to OnFilterRemove before the panel goes. Both of the strip's handlers must be set before the
 * first drop, since they are called without a test.
 */
#include "lookup/search/FilterPanel.h"

#include "controls/buttons/Button.h"
#include "controls/grids/table/TableView.h"
#include "lookup/search/SearchGlyphs.h"
#include "platform/Text.h"

#include <QDropEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace korvale {

namespace {

constexpr int EmptyStripHeight = 14;
constexpr TColor StripColor = 15065304;
constexpr int PanelHeight = 40;
constexpr int RowTop = 10;
constexpr int RowHeight = 21;
constexpr int CriteriaLeft = 80;
constexpr int CriteriaWidth = 80;
constexpr int LowerLeft = 170;
constexpr int UpperLeft = 300;
constexpr int EditorWidth = 121;
constexpr int CloseLeft = 350;
// In a range the upper editor covers 300 to 421, where the close button otherwise stands at 350,
// so the button moves to 500.
constexpr int CloseLeftOfRange = 500;
constexpr int CloseSize = 20;
constexpr int CaptionMargin = 8;

} // namespace

TFilterPanel::TFilterPanel(
    QWidget* parent, int number, TSearchField field, const QString& caption, const QVariant& value)
    : TGuarded(parent)
    , FField(std::move(field))
    , FCriteria(new TnvcxLabeledComboBox(this))
    , FLowerEditor(CreateEditor(u"Filter_%1"_s.arg(number), LowerLeft))
    , FUpperEditor(CreateEditor(u"FilterDo_%1"_s.arg(number), UpperLeft))
    , FCloseButton(new TnvcxButton({}, this))
{
    setObjectName(u"filter_panel_%1"_s.arg(number));
    setFixedHeight(PanelHeight);

    FCriteria->setObjectName(u"cbFilter_%1"_s.arg(number));
    FCriteria->setGeometry(CriteriaLeft, RowTop, CriteriaWidth, RowHeight);
    FCriteria->SetCaption(fontMetrics().elidedText(caption, Qt::ElideRight, CriteriaLeft - CaptionMargin));
    FCriteria->setToolTip(caption);
    // In the order of TSearchCriterion.
    FCriteria->Properties().Items = {u"="_s, u"<>"_s, u"od-do"_s, u"vsebuje"_s, u">="_s, u"<="_s};
    FCriteria->Properties().DropDownListStyle = TDropDownListStyle::lsFixedList;
    FCriteria->SetItemIndex(0);
    // Set before the handlers below are installed, as OnChange is still empty during construction
    // and calling it would throw.
    FLowerEditor->SetEditValue(IsDateTimeType(FField.DataType) ? value : FieldValueToText(value, FField.DataType));
    ArrangeForCriterion();

    FCriteria->Properties().OnEditValueChanged = [this](TCustomEdit&) {
        ArrangeForCriterion();
        OnChange();
    };

    // Not when leaving an editor merely tidies its text.
    FLowerEditor->Properties().OnChange = FUpperEditor->Properties().OnChange = [this](TCustomEdit& editor) {
        if (editor.Focused())
            OnChange();
    };
    FCloseButton->SetGlyph(CrossGlyph());
    FCloseButton->setAccessibleName(u"X"_s);
    FCloseButton->OnClick = [this] { OnClose(); };
}

TTextEdit* TFilterPanel::CreateEditor(const QString& nameEnd, int left)
{
    const bool isDate = IsDateTimeType(FField.DataType);
    auto* editor = isDate ? static_cast<TTextEdit*>(new TnvcxLabeledDateEdit(this)) : new TnvcxLabeledTextEdit(this);
    dynamic_cast<TLabeledEdit&>(*editor).SetLabelVisible(false);
    editor->setObjectName((isDate ? u"dtp"_s : u"ed"_s) + nameEnd);
    editor->setGeometry(left, RowTop, EditorWidth, RowHeight);
    return editor;
}

TSearchCriterion TFilterPanel::Criterion() const
{
    // No selection, an index of -1, counts as the first criterion, "=".
    return TSearchCriterion(std::max(0, FCriteria->ItemIndex()));
}

void TFilterPanel::ArrangeForCriterion()
{
    const bool isRange = Criterion() == TSearchCriterion::scRange;
    FUpperEditor->setHidden(!isRange);
    FCloseButton->setGeometry(isRange ? CloseLeftOfRange : CloseLeft, RowTop, CloseSize, CloseSize);
}

QVariant TFilterPanel::ValueOf(TTextEdit& editor) const
{
    if (IsDateTimeType(FField.DataType))
        return editor.EditingValue();
    // An empty upper bound of a text range becomes Null, while an empty lower one stays an empty
    // string.
    if (!IsNumericType(FField.DataType))
        return &editor == FUpperEditor && editor.Text().isEmpty() ? Null() : editor.Text();
    if (const std::optional<QVariant> number = ParseSearchNumber(editor.Text()))
        return *number;

    // A sign alone is a number on its way.
    if (editor.Text() != u"-") {
        // Without the lock, SetText could report a change and lead back here through OnChange and
        // Filter. The 0 is selected so that the next key typed replaces it.
        editor.LockChangeEvents(true);
        const auto unlock = qScopeGuard([&] { editor.LockChangeEvents(false); });
        editor.SetText(u"0"_s);
        editor.SelectAll();
    }
    return 0;
}

// Not a mere getter: ValueOf may rewrite a numeric editor. The upper value is Null for every
// criterion but the range.
TFieldFilter TFilterPanel::Filter()
{
    const bool isRange = Criterion() == TSearchCriterion::scRange;
    return {FField, Criterion(), ValueOf(*FLowerEditor), isRange ? ValueOf(*FUpperEditor) : Null()};
}

TFilterStrip::TFilterStrip(TnvcxGridDBTableView& view, QWidget* parent)
    : TnvcxGroupBox(parent)
    , FView(view)
    , FRows(new QVBoxLayout(this))
{
    setAcceptDrops(true);
    setContentsMargins({});
    // The bottom margin keeps a free stretch of 14 pixels below the panels.
    FRows->setContentsMargins(0, 0, 0, EmptyStripHeight);
    FRows->setSpacing(0);
    FitHeight();
}

void TFilterStrip::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), ToQColor(StripColor));
}

void TFilterStrip::dragEnterEvent(QDragEnterEvent* event)
{
    if (TCellMimeData::SourceOf(event->mimeData()) == &FView)
        event->acceptProposedAction();
}

void TFilterStrip::dropEvent(QDropEvent* event)
{
    if (TCellMimeData::SourceOf(event->mimeData()) != &FView)
        return;
    event->acceptProposedAction();
    // The drop's data serves only to check the source; what is filtered comes from the view's
    // focused cell.
    AddPanelForFocusedCell();
}

void TFilterStrip::AddPanelForFocusedCell()
{
    const TGridColumn* column = FView.Controller().FocusedColumn();
    const TField* field = column ? column->Field() : nullptr;
    const auto isOfField = [&](const TFilterPanel* panel) { return SameText(panel->FieldName(), field->FieldName()); };
    // The test for a null field has to come first, as isOfField dereferences it. A second drop of
    // a field that has a panel is ignored.
    if (!field || std::ranges::any_of(FPanels, isOfField))
        return;
    // FPanelCount never goes down, so a new panel's controls do not share a name with those of a
    // removed one that still awaits deletion.
    auto* panel = new TFilterPanel(this, FPanelCount++, {field->FieldName(), field->DataType()}, column->Caption(),
        FView.Controller().FocusedValue());
    panel->OnChange = [this, panel] { OnFilterChange(panel->Filter()); };
    panel->OnClose = [this, panel] { RemovePanel(*panel); };
    FPanels << panel;
    FRows->insertWidget(0, panel);
    FitHeight();
    panel->show();
    // Applies the condition at once, with the dropped value and the first criterion; the panel is
    // already in place if this raises.
    panel->OnChange();
}

void TFilterStrip::RemovePanel(TFilterPanel& panel)
{
    OnFilterRemove(panel.FieldName());
    // Replaced by a function that does nothing, not by an empty one, so that a late change in an
    // editor neither restores the filter nor throws.
    panel.OnChange = [] {};
    panel.hide();
    // Deletion is deferred because this runs inside the click handler of the panel's own close
    // button.
    panel.deleteLater();
    FPanels.removeOne(&panel);
    FitHeight();
}

void TFilterStrip::FitHeight()
{
    // Without panels the strip is 14 pixels high, with two 14 + 2 * 40 = 94; FPanels must be up to
    // date before the call.
    setFixedHeight(EmptyStripHeight + PanelHeight * int(FPanels.size()));
}

} // namespace korvale
