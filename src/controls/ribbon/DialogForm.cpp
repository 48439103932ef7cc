/*
 * Builds a frameless window from three stacked bands and does the resizing that a system frame
 * would do. The form gets the mouse only where no child takes it, at the thin side margins and the
 * status band; there it asks the ribbon's caption helper which edges are meant, shows the matching
 * cursor and hands the drag to the window system.
 */
#include "controls/ribbon/DialogForm.h"

#include "controls/skin/SkinManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

namespace korvale {

namespace {

constexpr int FrameWidth = 1;
constexpr int StatusBarHeight = 3;

Qt::CursorShape SizingCursor(Qt::Edges edges)
{
    if (!edges.testFlag(Qt::BottomEdge))
        return edges ? Qt::SizeHorCursor : Qt::ArrowCursor;
    if (edges.testFlag(Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    return edges.testFlag(Qt::RightEdge) ? Qt::SizeFDiagCursor : Qt::SizeVerCursor;
}

} // namespace

TnvDialogForm::TnvDialogForm(QWidget* owner)
    : TForm(owner)
    , FRibbon(new TnvRibbon(this))
    , FClientArea(new QWidget(this))
    , FRibbonStatusBar(new QWidget(this))
{
    setWindowFlag(Qt::FramelessWindowHint);
    setMouseTracking(true);
    // A child without a cursor shows its parent's, so without these two lines the sizing cursor
    // would stay on over the ribbon and the client area.
    FRibbon->setCursor(Qt::ArrowCursor);
    FClientArea->setCursor(Qt::ArrowCursor);
    FRibbonStatusBar->setFixedHeight(StatusBarHeight);
    FRibbonStatusBar->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* framed = new QVBoxLayout;
    framed->setContentsMargins(FrameWidth, 0, FrameWidth, 0);
    framed->addWidget(FClientArea);

    auto* bands = new QVBoxLayout(this);
    bands->setContentsMargins({});
    bands->setSpacing(0);
    bands->addWidget(FRibbon);
    bands->addLayout(framed, 1);
    bands->addWidget(FRibbonStatusBar);
}

void TnvDialogForm::SetClientSize(const QSize& size)
{
    FClientArea->setFixedSize(size);
    // A client area of 300 by 200 gives a form of 302 by 227. The fixed size also makes
    // SizingEdgesAt return no edges.
    setFixedSize(size.grownBy({FrameWidth, TnvRibbon::CaptionHeight, FrameWidth, StatusBarHeight}));
}

void TnvDialogForm::paintEvent(QPaintEvent*)
{
    const bool isSkinned = TnvSkinManager::ReadSkinInfo(this).GetEnabled();
    QPainter painter(this);
    // The caption colour goes over everything first; what the next fill leaves free, one pixel at
    // each side and the bottom band, becomes the frame.
    painter.fillRect(rect(), FRibbon->CaptionColor());
    painter.fillRect(rect().adjusted(FrameWidth, 0, -FrameWidth, -StatusBarHeight),
        isSkinned ? palette().color(QPalette::Window) : ToQColor(DialogBackgroundColor));
    if (!isSkinned)
        painter.fillRect(FRibbonStatusBar->geometry().adjusted(FrameWidth, 0, -FrameWidth, -1), ToQColor(clBackground));
}

void TnvDialogForm::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(SizingCursor(FRibbon->CaptionHelper().SizingEdgesAt(*this, event->pos())));
}

void TnvDialogForm::mousePressEvent(QMouseEvent* event)
{
    const Qt::Edges edges = FRibbon->CaptionHelper().SizingEdgesAt(*this, event->pos());
    if (edges && event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemResize(edges);
}

} // namespace korvale
