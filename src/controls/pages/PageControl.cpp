/*
 * Joins a tab widget to its own tab row, a corner widget that only takes up width, and a minimize
 * button. Changes of look end in LookChanged, which sets the indent, places the button and has the
 * tabs measured again. The painter picked in SetSkinInfo serves the row, the button and this
 * control's paintEvent, so it must exist whenever one of them measures or paints. What closing and
 * minimizing do can be supplied through callbacks.
 */
#include "controls/pages/PageControl.h"

#include "controls/base/Painting.h"
#include "controls/pages/TabRow.h"
#include "controls/skin/SkinManager.h"
#include "controls/skin/SkinPainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvale {

namespace {

class TMinimizeButton : public TGuarded<QWidget> {
public:
    explicit TMinimizeButton(TnvcxPageControl& pages)
        : TGuarded(&pages)
        , FPages(pages)
    {
        // An explicit hide keeps the button from appearing along with its parent.
        // ShowMinimizeButton reads this same state.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QRect box(1, 1, 9, 9);
        const QPointF middle = QRectF(box).center();
        QPainter painter(this);
        DrawHairlineBox(painter, box, FPages.Painter().FrameColor().darker(130), palette().base().color(), 1);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(FPages.Painter().TextColor(isEnabled()));
        painter.drawLine(middle - QPointF(2, 0), middle + QPointF(2, 0));
        // The centre is at 5.5, so both strokes run from 3.5 to 7.5. The upright one turns the
        // minus into a plus while minimized.
        if (FPages.Minimized())
            painter.drawLine(middle - QPointF(0, 2), middle + QPointF(0, 2));
    }

    // Taking the press keeps it from going on to the page control, as QWidget's own handler would
    // let it.
    void mousePressEvent(QMouseEvent*) override { }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().adjusted(1, 1, 0, 0).contains(event->position().toPoint()))
            FPages.SetMinimized(!FPages.Minimized());
    }

private:
    TnvcxPageControl& FPages;
};

/// Holds the start of the tab row off the minimize button.
class TRowIndent : public QWidget {
public:
    // setFixedWidth in LookChanged also sets the maximum width, so the hint follows it. The height
    // of 0 never makes the row taller.
    QSize sizeHint() const override { return {maximumWidth(), 0}; }
};

} // namespace

TnvcxPageControl::TnvcxPageControl(QWidget* parent)
    : TGuarded(parent)
    , FTabRow(new TTabRow(*this))
    , FRowIndent(new TRowIndent)
    , FMinimizeButton(new TMinimizeButton(*this))
{
    setTabBar(FTabRow);
    setDocumentMode(true);
    FTabRow->setExpanding(false);
    FTabRow->setDrawBase(false);
    setCornerWidget(FRowIndent, Qt::TopLeftCorner);
    TnvSkinManager::AddSpecialControl(this);
    LookChanged();
}

TnvcxPageControl::~TnvcxPageControl()
{
    // Each sheet that goes makes the row measure the other tabs, which needs the painter.
    const QSignalBlocker quiet(this);
    // Left to the base destructor, the pages would go after FPainter is destroyed.
    clear();
}

TnvcxTabSheet& TnvcxPageControl::AddPage(const QString& caption)
{
    auto* page = new TnvcxTabSheet(this);
    // The caption is set before the sheet joins, so addTab already gets the text.
    page->SetCaption(caption);
    page->SetPageControl(this);
    return *page;
}

void TnvcxPageControl::CloseTab(int index)
{
    // The copy lets the callback replace or clear OnCloseOverride while it runs.
    if (const auto close = FProperties.OnCloseOverride) {
        close(index);
    } else if (QWidget* page = widget(index)) {
        // removeTab only takes the page out, so it must be freed separately, and later, since a
        // mouse handler of the row may still be running.
        removeTab(index);
        page->deleteLater();
    }
}

void TnvcxPageControl::SetHideTabs(bool hide)
{
    FHideTabs = hide;
    FTabRow->setVisible(!hide);
    LookChanged();
}

void TnvcxPageControl::SetShowCloseButtons(bool show)
{
    FShowCloseButtons = show;
    LookChanged();
}

void TnvcxPageControl::SetShowMinimizeButton(bool show)
{
    // This comes first because LookChanged reads the button's hidden state to choose the indent.
    FMinimizeButton->setVisible(show);
    LookChanged();
}

void TnvcxPageControl::SetMinimized(bool minimized)
{
    FMinimized = minimized;
    FMinimizeButton->update();
    if (OnMinimizeButtonClick)
        OnMinimizeButtonClick();
}

void TnvcxPageControl::SetSkinInfo(const TnvSkinInfo& skinInfo)
{
    // The skin painter keeps a reference to the TSkinPainter it is given, which must therefore
    // outlive it.
    if (skinInfo.GetEnabled())
        FPainter =
            std::make_unique<TnvcxPCSkinPainter>(skinInfo.FPainterRef ? *skinInfo.FPainterRef : UserSkinPainter());
    else
        FPainter = std::make_unique<TnvcxPCPainter>();
    LookChanged();
}

void TnvcxPageControl::paintEvent(QPaintEvent*)
{
    // The row's base line goes on under the minimize button.
    if (FHideTabs || tabPosition() != North || FTabRow->x() == 0)
        return;
    QPainter painter(this);
    DrawHairlines(
        painter, {0, FTabRow->y(), FTabRow->x() + 1, FTabRow->height()}, Qt::BottomEdge, FPainter->FrameColor());
}

void TnvcxPageControl::LookChanged()
{
    FRowIndent->setFixedWidth(ShowMinimizeButton() ? FPainter->RowIndent() : 0);
    FMinimizeButton->setGeometry(FPainter->MinimizeButtonRect());
    FMinimizeButton->raise();
    FTabRow->LookChanged();
    update();
}

} // namespace korvale
