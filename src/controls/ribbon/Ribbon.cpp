/*
 * Paints the caption band and does the work of a title bar with the mouse. A press outside the
 * close box starts a system move, while one inside only sets a flag that the release checks.
 * Colours come from the active skin painter, or from the colour scheme if there is none. The
 * setters and the mouse handlers only change state and ask for a repaint.
 */
#include "controls/ribbon/Ribbon.h"

#include "controls/skin/SkinManager.h"
#include "controls/skin/SkinPainter.h"
#include "platform/Literals.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace korvale {

namespace {

constexpr int CaptionIndent = 30;
constexpr int CloseBoxWidth = 34;
constexpr int SizingBorder = 4;
constexpr TColor CloseBoxHotColor = 0x1C2BC4;

} // namespace

// Does not report the top edge. In a form 300 wide, x from 0 to 3 is the left edge and from 296 to
// 299 the right; near a lower corner two edges are set together.
Qt::Edges TnvRibbonFormCaptionHelper::SizingEdgesAt(const QWidget& form, const QPoint& point) const
{
    Qt::Edges edges;
    if (FIsDialog || form.minimumSize() == form.maximumSize())
        return edges;
    edges.setFlag(Qt::LeftEdge, point.x() < SizingBorder);
    edges.setFlag(Qt::RightEdge, point.x() >= form.width() - SizingBorder);
    edges.setFlag(Qt::BottomEdge, point.y() >= form.height() - SizingBorder);
    return edges;
}

TnvRibbon::TnvRibbon(QWidget* parent)
    : TGuarded(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMouseTracking(true);
    SkinDefaults().ConfigureControl(this, TnvSkinFontGroup::sfgCaptionMain);
    // CaptionText reads the title afresh at each paint, so a new title needs no more than a
    // repaint.
    if (parent)
        connect(parent, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
    TnvSkinManager::AddSpecialControl(this);
}

void TnvRibbon::SetSkinType(TnvFormType type)
{
    FSkinType = type;
    update();
}

const TnvRibbonSkin& TnvRibbon::ColorScheme() const
{
    return FSkinType == TnvFormType::nvftMain ? RibbonSkin() : FormSkin();
}

void TnvRibbon::SetDocumentName(const QString& name)
{
    FDocumentName = name;
    update();
}

QString TnvRibbon::CaptionText() const
{
    const QString title = window()->windowTitle();
    // If either part is empty, the sum is just the other one, without a dash; "Report" and
    // "Editor" give "Report - Editor".
    return FDocumentName.isEmpty() || title.isEmpty() ? FDocumentName + title : FDocumentName + u" - "_s + title;
}

// TnvDialogForm also paints its frame in this colour, so a change here shows there too.
QColor TnvRibbon::CaptionColor() const
{
    const TSkinPainter* skin = FSkinInfo.ActivePainter();
    return skin ? skin->Skin().Caption : ToQColor(ColorScheme().GetPartColor(rspCaptionBackground));
}

QColor TnvRibbon::CaptionTextColor() const
{
    if (const TSkinPainter* skin = FSkinInfo.ActivePainter())
        return MixColors(skin->Skin().CaptionText, skin->Skin().Caption, isActiveWindow() ? 100 : 80);
    return ToQColor(ColorScheme().GetPartColor(rspDocumentNameText, isActiveWindow() ? rssActive : rssInactive));
}

// Painting, hit tests and partial repaints all use this rectangle, so they stay in step.
QRect TnvRibbon::CloseBox() const
{
    return {width() - CloseBoxWidth, 0, CloseBoxWidth, CaptionHeight};
}

void TnvRibbon::SetSkinInfo(const TnvSkinInfo& skinInfo)
{
    FSkinInfo = skinInfo;
    update();
}

void TnvRibbon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // At the height of sizeHint this is skipped; only a taller band has an area below the caption.
    // At a height of 30 the border takes rows 28 and 29.
    if (!FSkinInfo.GetEnabled() && height() > CaptionHeight) {
        painter.fillRect(rect(), ToQColor(ColorScheme().GetPartColor(rspRibbonBackground)));
        ColorScheme().DrawRibbonBottomBorder(painter, QRect(0, height() - 2, width(), 2));
    }
    painter.fillRect(0, 0, width(), CaptionHeight, CaptionColor());

    // In a band 300 wide the close box starts at 266, which leaves 236 for the text before it is
    // elided.
    const QRect text(CaptionIndent, 0, CloseBox().left() - CaptionIndent, CaptionHeight);
    painter.setPen(CaptionTextColor());
    painter.drawText(text, Qt::AlignVCenter, fontMetrics().elidedText(CaptionText(), Qt::ElideRight, text.width()));

    painter.setRenderHint(QPainter::Antialiasing);
    DrawIcon(painter);
    DrawCloseBox(painter);
}

void TnvRibbon::DrawIcon(QPainter& painter) const
{
    const QRect place(8, 4, 16, 16);
    // QWidget falls back to the application's icon, so the small drawn window appears only if that
    // is missing too. Its outline uses the pen that paintEvent has set.
    if (!window()->windowIcon().isNull()) {
        window()->windowIcon().paint(&painter, place);
        return;
    }
    // The half pixels centre the one-pixel outline on whole pixels, which keeps it sharp under
    // antialiasing.
    const QRectF frame = QRectF(place).adjusted(1.5, 2.5, -1.5, -2.5);
    painter.drawRoundedRect(frame, 1, 1);
    painter.fillRect(QRectF(frame.topLeft(), QSizeF(frame.width(), 3)), CaptionTextColor());
}

void TnvRibbon::DrawCloseBox(QPainter& painter) const
{
    if (FIsCloseHot)
        painter.fillRect(CloseBox(), ToQColor(CloseBoxHotColor));
    const QPointF centre = QRectF(CloseBox()).center();
    painter.setPen(QPen(CaptionTextColor(), 1.2));
    for (const QPointF arm : {QPointF(4, 4), QPointF(4, -4)})
        painter.drawLine(centre - arm, centre + arm);
}

void TnvRibbon::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    FIsClosePressed = CloseBox().contains(event->pos());
    if (!FIsClosePressed && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

void TnvRibbon::mouseMoveEvent(QMouseEvent* event)
{
    FIsCloseHot = CloseBox().contains(event->pos());
    update(CloseBox());
}

void TnvRibbon::mouseReleaseEvent(QMouseEvent* event)
{
    // The exchange clears the flag wherever the button is released, so dragging off the close box
    // before letting go cancels the close.
    if (std::exchange(FIsClosePressed, false) && CloseBox().contains(event->pos()))
        window()->close();
}

void TnvRibbon::leaveEvent(QEvent*)
{
    // No move event follows once the mouse has left, so the highlight has to be cleared here.
    FIsCloseHot = false;
    update(CloseBox());
}

} // namespace korvale
