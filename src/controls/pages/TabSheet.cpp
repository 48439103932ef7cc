/*
 * A sheet keeps no pointer to its page control but finds it through its parents, so the tab widget
 * alone records where the sheet belongs. Caption and tab visibility live in the sheet, and
 * UpdateTab copies them to the tab, so they can be set before it joins and survive a move.
 * Painting fills the background and frames it, with the skin's colours while a skin painter is
 * active.
 */
#include "controls/pages/TabSheet.h"

#include "controls/base/Painting.h"
#include "controls/pages/PageControl.h"
#include "controls/skin/SkinManager.h"
#include "controls/skin/SkinPainter.h"
#include "platform/Owner.h"

#include <QPainter>

namespace korvale {

namespace {

constexpr int BandHeight = 4;
constexpr Qt::Edges AllSides = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

} // namespace

TnvcxTabSheet::TnvcxTabSheet(QObject* owner)
{
    if (owner)
        SetOwner(this, owner);
    TnvSkinManager::AddSpecialControl(this);
}

TnvcxPageControl* TnvcxTabSheet::PageControl() const
{
    // A tab widget keeps its pages in a stack.
    auto* pages = qobject_cast<TnvcxPageControl*>(parentWidget() ? parentWidget()->parentWidget() : nullptr);
    // The parents alone are not enough: a page taken out by removeTab stays a child of the stack.
    return pages && pages->indexOf(this) >= 0 ? pages : nullptr;
}

void TnvcxTabSheet::SetPageControl(TnvcxPageControl* pages)
{
    TnvcxPageControl* present = PageControl();
    // Joining the same control again leaves the sheet's place among the tabs as it is.
    if (pages == present)
        return;
    if (present) {
        present->removeTab(present->indexOf(this));
        // Without this the sheet would remain a child of the old control's stack and be destroyed
        // with it.
        setParent(nullptr);
    }
    if (pages)
        pages->addTab(this, FCaption);
    // addTab takes only the caption, so a sheet whose tab is hidden needs this to hide it in the
    // new control.
    UpdateTab();
}

void TnvcxTabSheet::SetCaption(const QString& caption)
{
    FCaption = caption;
    UpdateTab();
}

void TnvcxTabSheet::SetTabVisible(bool visible)
{
    FTabVisible = visible;
    UpdateTab();
}

void TnvcxTabSheet::UpdateTab()
{
    if (TnvcxPageControl* pages = PageControl()) {
        pages->setTabVisible(pages->indexOf(this), FTabVisible);
        pages->setTabText(pages->indexOf(this), FCaption);
    }
}

void TnvcxTabSheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TnvcxPageControl* pages = PageControl();
    const bool hasFrame = !pages || !pages->HideTabs();
    const TSkinPainter* skin = FSkinInfo.ActivePainter();
    painter.fillRect(rect(), skin ? skin->DefaultContentColor() : ToQColor(Color));
    if (hasFrame && skin) {
        // The tab row draws the side on which it stands.
        constexpr Qt::Edge rowSides[] = {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge};
        // The array follows the order north, south, west, east of the tab positions, so south, 1,
        // picks the bottom edge. AllSides has every bit set, so the XOR clears just that one.
        DrawHairlines(
            painter, rect(), pages ? AllSides ^ rowSides[pages->tabPosition()] : AllSides, skin->Skin().Border);
    } else if (hasFrame) {
        PaintFrame(painter);
    }
}

void TnvcxTabSheet::PaintFrame(QPainter& painter) const
{
    const QColor frame = ToQColor(TabFrameColor);
    painter.fillRect(0, 0, width(), BandHeight, frame);
    DrawHairlines(painter, rect().adjusted(1, BandHeight, -2, -2), Qt::LeftEdge | Qt::TopEdge, Qt::white);
    // In a sheet 100 wide these bounds end at x 99 and those of the frame below at 98, so the
    // white line lies outside the frame.
    DrawHairlines(painter, rect().adjusted(0, 1, 0, 0), Qt::RightEdge | Qt::BottomEdge, Qt::white);
    DrawHairlines(painter, rect().adjusted(0, 0, -1, -1), AllSides, frame);
}

} // namespace korvale
