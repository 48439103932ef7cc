/*
 * Shows a grid model's rows as cards that run from left to right and wrap. A delegate draws each
 * card with one line per visible column, the caption beside the value, and marks the focused row
 * with the selection style. It measures and paints with the same line height and padding, so both
 * must change together.
 */
#include "controls/grids/views/CardView.h"

#include "controls/base/Painting.h"
#include "controls/skin/SkinManager.h"

#include <QAbstractItemDelegate>
#include <QPainter>

namespace korvale {

namespace {

constexpr int CardWidth = 240;
constexpr int CaptionWidth = 80;
constexpr int Padding = 4;

class TCardDelegate final : public QAbstractItemDelegate {
public:
    explicit TCardDelegate(TnvcxGridDBCardView& view)
        : QAbstractItemDelegate(&view)
        , FView(view)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // With five visible columns and a font 16 high, a line takes 18 and the card 5 * 18 + 2 *
        // 4 = 98.
        return {CardWidth, int(FView.DataController().VisibleColumns().size()) * LineHeight() + 2 * Padding};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TGridModel& model = FView.DataController();
        const TGridLook& look = FView.Look();
        const TGridStyle& style = index.row() == model.FocusedRow() ? look.Selection : look.ContentOdd;
        DrawHairlineBox(*painter, option.rect, ToQColor(look.GridLineColor), ToQColor(style.Color), 3);
        QRect line(option.rect.topLeft() + QPoint(Padding, Padding), QSize(CardWidth - 2 * Padding, LineHeight()));
        // A group takes a card of the same size but shows its caption alone, in the group font and
        // the card's colours.
        if (const TGridRow row = model.Row(index.row()); row.Kind == TGridRowKind::rkGroup) {
            UseGridStyle(*painter, {style.Color, style.TextColor, look.Group.Font});
            DrawGridText(*painter, line, model.Group(row).Caption);
            return;
        }
        for (const TGridColumn* column : model.VisibleColumns()) {
            // Set again for every line, because the caption drawn below leaves its paler pen
            // behind.
            UseGridStyle(*painter, style);
            // The list hands over one index per row; the other fields are reached as its siblings.
            // Of the 232 pixels inside the padding, 80 go to the caption and 152 to the value.
            DrawGridText(*painter, line.adjusted(CaptionWidth, 0, 0, 0),
                index.siblingAtColumn(column->Index()).data().toString());
            painter->setPen(MixColors(ToQColor(style.TextColor), ToQColor(style.Color), 60));
            DrawGridText(*painter, QRect(line.topLeft(), QSize(CaptionWidth, line.height())), column->Caption());
            line.translate(0, line.height());
        }
    }

private:
    int LineHeight() const { return FView.fontMetrics().height() + 2; }

    TnvcxGridDBCardView& FView;
};

} // namespace

TnvcxGridDBCardView::TnvcxGridDBCardView(QWidget* parent)
    : TGuarded(parent)
    , TCustomGridView(static_cast<QWidget&>(*this))
    , FFocusLink(*this, DataController())
{
    setItemDelegate(new TCardDelegate(*this));
    setFrameShape(NoFrame);
    setFlow(LeftToRight);
    setWrapping(true);
    setResizeMode(Adjust);
    // Lets one measured size serve all cards, which holds because sizeHint ignores the index.
    setUniformItemSizes(true);
    setSpacing(Padding);
    setEditTriggers(NoEditTriggers);
    // Another number of visible columns means another card height, so a repaint alone would not
    // do.
    connect(&DataController(), &TGridModel::ColumnsChanged, this, &TnvcxGridDBCardView::doItemsLayout);
    TnvSkinManager::AddSpecialControl(this);
}

void TnvcxGridDBCardView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    PaintEmptyText(*viewport());
}

} // namespace korvale
