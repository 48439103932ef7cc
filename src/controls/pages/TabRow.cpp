/*
 * Measures and paints the tabs and answers the mouse, for a row on any side of the pages. Shapes
 * are worked out as if the row stood above its pages; ShapeTransform maps them to the widget, and
 * UprightRect brings Qt's tab rectangles back. Painter and settings are read from the page control
 * at each use, but Qt keeps the tab sizes, so LookChanged must follow a change that affects them.
 * A press chooses the tab and notes its close button, and the release decides whether to close.
 */
#include "controls/pages/TabRow.h"

#include "controls/base/Painting.h"
#include "controls/pages/PageControl.h"

#include <QContextMenuEvent>
#include <QPainter>

namespace korvale {

namespace {

constexpr int Padding = 12;
constexpr int VerticalPadding = 5;
constexpr int CloseButtonSize = 14;

} // namespace

TTabRow::TTabRow(TnvcxPageControl& pages)
    : FPages(pages)
{
    // Makes Qt repaint when the mouse enters or leaves, so that PaintTab can look for the hot tab
    // again.
    setAttribute(Qt::WA_Hover);
}

void TTabRow::LookChanged()
{
    // The font is the same as before, but QTabBar answers this event by laying out its tabs again,
    // which asks tabSizeHint anew.
    QEvent change(QEvent::FontChange);
    changeEvent(&change);
}

bool TTabRow::IsVertical() const
{
    return FPages.tabPosition() == QTabWidget::West || FPages.tabPosition() == QTabWidget::East;
}

bool TTabRow::IsFirst(int index) const
{
    // Hidden tabs do not count: with tab 0 hidden, tab 1 is the first and gets the extra lead.
    while (--index >= 0) {
        if (isTabVisible(index))
            return false;
    }
    return true;
}

int TTabRow::Lead(int index) const
{
    return Padding + (IsFirst(index) ? FPages.Painter().FirstTabLead() : 0);
}

QSize TTabRow::tabSizeHint(int index) const
{
    const int caption = fontMetrics().size(Qt::TextShowMnemonic, tabText(index)).width();
    // A first unskinned tab with a caption 40 wide and a close button takes 26 + 40 + 12 + 14 =
    // 92. With a skin its lead is 12 and the total 78.
    const QSize size(Lead(index) + caption + Padding + (FPages.ShowCloseButtons() ? CloseButtonSize : 0),
        fontMetrics().height() + 2 * VerticalPadding);
    return IsVertical() ? size.transposed() : size;
}

/// From a row above its pages to where this one stands.
QTransform TTabRow::ShapeTransform() const
{
    // The values are m11, m12, m21, m22, dx and dy. South mirrors top to bottom, west swaps the
    // axes, and east turns by a quarter: in an east row 30 wide, the upright point 10, 0 lands on
    // 30, 10.
    switch (FPages.tabPosition()) {
    case QTabWidget::South:
        return {1, 0, 0, -1, 0, qreal(height())};
    case QTabWidget::West:
        return {0, 1, 1, 0, 0, 0};
    case QTabWidget::East:
        return {0, 1, -1, 0, qreal(width()), 0};
    default:
        return {};
    }
}

QRect TTabRow::UprightRect(int index) const
{
    return ShapeTransform().inverted().mapRect(QRectF(tabRect(index))).toRect();
}

QRect TTabRow::CloseButtonRect(int index) const
{
    // tabAt gives -1 beside the tabs. The empty rectangle contains no point, so callers need no
    // check of their own.
    if (!FPages.ShowCloseButtons() || index < 0)
        return {};
    const QRect tab = UprightRect(index);
    // In an upright tab whose right() is 99 the button covers x 78 to 91. It is mapped back
    // because hit tests and painting use widget coordinates.
    const QRect button(tab.right() - CloseButtonSize - 7, tab.center().y() - CloseButtonSize / 2 + 2, CloseButtonSize,
        CloseButtonSize);
    return ShapeTransform().mapRect(QRectF(button)).toRect();
}

void TTabRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setTransform(ShapeTransform());
    const QRect row = IsVertical() ? rect().transposed() : rect();
    // Drawn before the tabs, so that a tab can cover its part of the line.
    DrawHairlines(painter, row, Qt::BottomEdge, FPages.Painter().FrameColor());

    // Each tab lies over the next, and the active one over both its neighbours.
    for (int index = count() - 1; index >= 0; --index) {
        if (index != currentIndex() && isTabVisible(index))
            PaintTab(painter, index);
    }
    if (currentIndex() >= 0 && isTabVisible(currentIndex()))
        PaintTab(painter, currentIndex());
}

void TTabRow::PaintTab(QPainter& painter, int index) const
{
    const TnvcxTabSheet* sheet = FPages.Page(index);
    const bool isUnderMouse = underMouse() && tabAt(mapFromGlobal(QCursor::pos())) == index;
    painter.setTransform(ShapeTransform());
    FPages.Painter().DrawTab(painter, UprightRect(index),
        {.IsFirst = IsFirst(index),
            .IsActive = index == currentIndex(),
            .IsHot = FPages.Properties().HotTrack && isUnderMouse,
            .HasGradient = FPages.Properties().Gradient,
            .Color = sheet ? sheet->Color : TabSheetColor});
    // The caption needs plain widget coordinates, as the south and west transforms would mirror
    // its letters.
    painter.resetTransform();
    PaintCaption(painter, index);
}

void TTabRow::PaintCaption(QPainter& painter, int index) const
{
    const QColor color = FPages.Painter().TextColor(isEnabled() && isTabEnabled(index));
    painter.save();
    // The cross is 6 by 6 within the button. Without a button the width becomes -8, which is not
    // valid, and nothing is drawn.
    if (const QRectF cross = QRectF(CloseButtonRect(index)).adjusted(4, 4, -4, -4); cross.isValid()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, 1.2));
        painter.drawLines({QLineF(cross.topLeft(), cross.bottomRight()), QLineF(cross.bottomLeft(), cross.topRight())});
    }
    // Both vertical rows use the east row's quarter turn for the text, since west's own transform
    // mirrors.
    if (IsVertical())
        painter.setTransform({0, 1, -1, 0, qreal(width()), 0});
    QRect caption;
    painter.setPen(color);
    painter.drawText(UprightRect(index).adjusted(Lead(index), 1, 0, 0), Qt::AlignVCenter | Qt::TextShowMnemonic,
        tabText(index), &caption);
    // The focus frame shows only once the keyboard has moved the focus in this window. It uses the
    // text bounds that drawText has just filled in.
    if (hasFocus() && index == currentIndex() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        DrawFocusRect(painter, caption.adjusted(-2, 0, 2, 0), color);
    painter.restore();
}

void TTabRow::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int index = tabAt(point);
    FPressedCloseButton = CloseButtonRect(index).contains(point) ? index : -1;
    // A press does not make a disabled tab current, and the release acts on the current tab alone.
    if (index >= 0 && isTabEnabled(index))
        setCurrentIndex(index);
}

void TTabRow::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int index = tabAt(point);
    // Press and release must be on the same tab's button: pressed on tab 1 and released on tab 2,
    // 1 == 2 fails. The exchange also forgets the press, whatever comes of it.
    const bool isOnCloseButton =
        std::exchange(FPressedCloseButton, -1) == index && CloseButtonRect(index).contains(point);
    if (index < 0 || index != currentIndex())
        return;
    if ((event->button() == Qt::MiddleButton && FPages.CloseTabWithMiddleButton)
        || (event->button() == Qt::LeftButton && isOnCloseButton))
        FPages.CloseTab(index);
}

void TTabRow::contextMenuEvent(QContextMenuEvent* event)
{
    // The pointer turns null when the menu is destroyed. An ignored event goes on to the parent
    // widget.
    if (FPages.TabsPopupMenu && currentIndex() >= 0 && tabAt(event->pos()) == currentIndex())
        FPages.TabsPopupMenu->popup(event->globalPos());
    else
        event->ignore();
}

} // namespace korvale
