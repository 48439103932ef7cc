/*
 * Decides for each cell of the grid which edit properties apply, and paints it accordingly. Data
 * cells with properties of their own, and Booleans, are drawn by the base delegate on a background
 * laid here; other cells are drawn as plain text. Editing uses the same choice of properties and
 * asks the model before a change begins. While a cell is being edited, the model can supply the
 * text to show in it.
 */
#include "controls/grids/table/CellDelegate.h"

#include "controls/base/Painting.h"
#include "controls/combos/DateEdit.h"
#include "controls/editors/CheckBox.h"
#include "controls/grids/table/TableView.h"

#include <QPainter>

namespace korvale {

namespace {

std::shared_ptr<TEditProperties> TextPropertiesFor(const TField& field)
{
    // Made anew at each call, as alignment and length depend on the field. The size limits typing
    // for string types alone.
    auto properties = std::make_shared<TTextEditProperties>();
    properties->Alignment = field.Alignment();
    if (IsStringType(field.DataType()))
        properties->MaxLength = field.Size();
    return properties;
}

} // namespace

TGridCellDelegate::TGridCellDelegate(TnvcxGridDBTableView& view)
    : TEditDelegate(nullptr, &view)
    , FView(view)
    , FCheckBox(std::make_shared<TnvcxCustomCheckBoxProperties>())
    , FDateEdit(std::make_shared<TDateEditProperties>())
{
}

// The column's own properties come first, then a choice by the field's type. A column with neither
// properties nor a field yields null. The index counts hidden columns too, as it goes into
// Columns().
std::shared_ptr<TEditProperties> TGridCellDelegate::PropertiesOf(const QModelIndex& index) const
{
    const TGridColumn& column = *FView.DataController().Columns()[index.column()];
    const TField* field = column.Field();
    if (column.Properties() || !field)
        return column.Properties();
    if (field->DataType() == TFieldType::ftBoolean)
        return FCheckBox;
    return field->DataType() == TFieldType::ftDate ? FDateEdit : TextPropertiesFor(*field);
}

QWidget* TGridCellDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* editor = static_cast<TCustomEdit*>(TEditDelegate::createEditor(parent, option, index));
    // A handler that the editor already has is kept. The model is held weakly, so an editor that
    // outlives it refuses the edit instead of calling a dead object.
    if (editor && !editor->OnEditing) {
        editor->OnEditing = [model = QPointer(&FView.DataController())](
                                bool& canEdit) { canEdit = model && model->BeginEdit(); };
    }
    return editor;
}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TGridModel& model = FView.DataController();
    const TGridColumn& column = *model.Columns()[index.column()];
    const TGridRow row = model.Row(index.row());
    const TGridLook& look = FView.Look();
    const bool isSelected = option.state.testFlag(QStyle::State_Selected);
    const bool isFooter = row.Kind == TGridRowKind::rkGroupFooter;
    // Selection wins over the header look of a group footer, so a selected footer still shows as
    // selected.
    const TGridStyle& style = isFooter && !isSelected ? look.Header : look.RowStyle(index.row(), isSelected);

    painter->save();
    painter->fillRect(option.rect, ToQColor(style.Color));
    DrawHairlines(*painter, option.rect, Qt::RightEdge | Qt::BottomEdge, ToQColor(look.GridLineColor));
    UseGridStyle(*painter, style);
    const bool isBoolean = column.Field() && column.Field()->DataType() == TFieldType::ftBoolean;
    if (row.IsData() && (column.Properties() || isBoolean)) {
        PaintThroughProperties(*painter, option, index);
    } else {
        const QString text = index.data().toString();
        // Drawn before the text, which would otherwise be covered by the highlight.
        if (index == FView.currentIndex())
            PaintSearchMatch(*painter, option.rect, text, column.Alignment());
        DrawGridText(*painter, option.rect, text, column.Alignment());
    }
    // Drawn last, so that the content can't cover it, and a pixel short on the right and bottom,
    // where the grid lines run.
    if (option.state.testFlag(QStyle::State_HasFocus))
        DrawFocusRect(*painter, option.rect.adjusted(0, 0, -1, -1), ToQColor(style.TextColor));
    painter->restore();
}

void TGridCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    TEditDelegate::initStyleOption(option, index);
    // An empty text counts as well and blanks the cell; without a value the base's text stays.
    if (const std::optional<QString> text = FView.DataController().EditingDisplayText(index))
        option->text = *text;
}

// The background and the focus are painted already.
void TGridCellDelegate::PaintThroughProperties(
    QPainter& painter, QStyleOptionViewItem cell, const QModelIndex& index) const
{
    // `cell` is a copy, so paint still finds the focus flag in its own option afterwards. With
    // these flags left in, the base could paint selection and focus a second time.
    cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
    // Font and text colour come from the painter, where UseGridStyle has put the row's style.
    cell.font = painter.font();
    // A check mark stands on its own box, whatever the row's colour.
    if (!dynamic_cast<const TnvcxCustomCheckBoxProperties*>(PropertiesOf(index).get()))
        cell.palette.setColor(QPalette::Text, painter.pen().color());
    TEditDelegate::paint(&painter, cell, index);
}

// Marks as many characters from the start of the text as the search text has; it doesn't compare
// them.
void TGridCellDelegate::PaintSearchMatch(
    QPainter& painter, const QRect& bounds, const QString& text, Qt::Alignment alignment) const
{
    const int length = int(FView.Controller().SearchText().size());
    if (length == 0)
        return;
    const QRect inner = bounds.adjusted(GridTextMargin, 0, -GridTextMargin, 0);
    // The text's rectangle gives its left edge under any alignment, and then the width is cut to
    // the match. In a room of 100 pixels, right-aligned text of 60 starts at 40; if the match is
    // 18 wide, 40 to 58 is filled.
    QRect match = painter.fontMetrics().boundingRect(inner, (alignment | Qt::AlignVCenter).toInt(), text);
    match.setWidth(painter.fontMetrics().horizontalAdvance(text, length));
    const bool isTextDark = painter.pen().color().lightness() < 128;
    // A light fill under dark text and a dark one under light text. The intersection stops a match
    // in a long text from running over the cell's margins.
    painter.fillRect(match & inner, isTextDark ? QColor(255, 200, 60) : QColor(170, 90, 0));
}

} // namespace korvale
