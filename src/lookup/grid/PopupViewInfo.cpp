/*
 * Lays out and paints the status panel of the popup: a refresh button at the left, the progress
 * text in the middle and an optional size grip at the right. SetProgress stores the latest report
 * and times the load, and ProgressStr turns that state into text at each paint. The rectangles are
 * computed from Panel on demand, so they follow any change to it.
 */
#include "lookup/grid/PopupViewInfo.h"

#include "controls/base/Painting.h"
#include "dataaccess/Helpers.h"
#include "dataaccess/provider/DataProvider.h"
#include "lookup/search/SearchGlyphs.h"
#include "platform/Format.h"
#include "platform/Literals.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPalette>

namespace korvale {

namespace {

constexpr int Gap = 4;
constexpr int GripArea = 12;
constexpr int GripLeg = 5;
constexpr int SymbolFontSize = 10;

} // namespace

QString TVoPopupEditPopupWindowViewInfo::NoRecordsText()
{
    return u"Ni zapisov, ki bi ustrezali vnosu."_s;
}

void TVoPopupEditPopupWindowViewInfo::SetProgress(int current, int total, bool reliable)
{
    // The clock starts with the first kind of report and is read with the last; the row counts in
    // between leave both times alone. A duration is therefore right only if a start was reported
    // before the end.
    if (current == TVoDataProvider::ProgressStarted)
        FStartTicks = MillisecondTicks();
    else if (current == TVoDataProvider::ProgressEnded)
        FLoadTimeTicks = MillisecondTicks() - FStartTicks;
    FProgressCurrent = current;
    FProgressTotal = total;
    FRowCountReliable = reliable;
    FHasReport = true;
}

QString TVoPopupEditPopupWindowViewInfo::ProgressStr() const
{
    if (!FHasReport)
        return u"Prenašam..."_s;
    if (FProgressCurrent == TVoDataProvider::ProgressStarted)
        return u"Povezujem..."_s;
    if (FProgressCurrent != TVoDataProvider::ProgressEnded) {
        return FRowCountReliable ? Format(u"Prenašam... (%d of %d)", FProgressCurrent, FProgressTotal)
                                 : Format(u"Prenašam... (%d)", FProgressCurrent);
    }
    // Once loading has ended, the total is the number of rows, and less than 1 gives the text for
    // an empty result.
    if (FProgressTotal < 1)
        return NoRecordsText();
    // Dividing as double keeps the fraction: 1234 ms gives 1.23, where whole numbers would give 1.
    const QString seconds = Format(u"%.2f", double(FLoadTimeTicks) / 1000);
    return Format(u"Prenešenih %d zapisov v %s sekundah.", FProgressTotal, seconds);
}

QRect TVoPopupEditPopupWindowViewInfo::GetRefreshButtonRect() const
{
    // One pixel stays free around the square: with a PanelHeight of 22 it is 20 by 20 and covers x
    // 1 to 20.
    return Panel.isEmpty() ? QRect() : QRect(Panel.topLeft() + QPoint(1, 1), QSize(PanelHeight - 2, PanelHeight - 2));
}

QRect TVoPopupEditPopupWindowViewInfo::GetSizeGripRect() const
{
    return HasSizeGrip ? Panel.adjusted(Panel.width() - GripArea, 0, 0, 0) : QRect();
}

QRect TVoPopupEditPopupWindowViewInfo::GetProgressRect() const
{
    // Starts a gap after the button, at x 25 for a PanelHeight of 22. Without a grip its rectangle
    // is null and has width 0, so just the gap is taken off at the right.
    return Panel.adjusted(PanelHeight - 1 + Gap, 0, -GetSizeGripRect().width() - Gap, 0);
}

void TVoPopupEditPopupWindowViewInfo::InternalPaint(QPainter& painter, const QPalette& palette) const
{
    if (Panel.isEmpty())
        return;
    painter.fillRect(Panel, palette.button());
    if (!PanelOnly)
        DrawHairlines(painter, Panel, IsAtTop ? Qt::BottomEdge : Qt::TopEdge, palette.color(QPalette::Dark));
    const QRect text = GetProgressRect();
    painter.setPen(palette.color(QPalette::ButtonText));
    // The text is drawn before the button, because PaintRefreshButton can leave the symbol font
    // and a grey pen on the painter.
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
        painter.fontMetrics().elidedText(ProgressStr(), Qt::ElideRight, text.width()));
    PaintRefreshButton(painter, palette);
    if (HasSizeGrip)
        PaintSizeGrip(painter, palette);
}

void TVoPopupEditPopupWindowViewInfo::PaintRefreshButton(QPainter& painter, const QPalette& palette) const
{
    const QRect button = GetRefreshButtonRect();
    if (button.contains(MousePt)) {
        DrawHairlineBox(painter, button, palette.color(QPalette::Dark),
            palette.color(MouseDown ? QPalette::Highlight : QPalette::Button));
    }
    const QColor grey = palette.color(QPalette::Disabled, QPalette::Text);
    const QString symbolFont = u"Webdings"_s;
    // Being static, the font is looked up once per process and not at each paint.
    static const bool hasSymbolFont = QFontDatabase::hasFamily(symbolFont);
    if (hasSymbolFont) {
        painter.setFont(QFont(symbolFont, SymbolFontSize));
        painter.setPen(grey);
        painter.drawText(button, Qt::AlignCenter, u"~"_s);
        return;
    }
    // Without the symbol font the same two arrows are drawn here.
    const QImage glyph = RefreshGlyph(grey);
    // The glyph fits into 80% of the button and keeps its proportions: for a button of 20 by 20,
    // one of 32 by 24 becomes 16 by 12.
    const QSizeF size = glyph.deviceIndependentSize().scaled(QSizeF(button.size()) * 0.8, Qt::KeepAspectRatio);
    painter.drawImage(
        QRectF(QPointF(button.center()) - QPointF(size.width(), size.height()) / 2 + QPointF(0.5, 0.5), size), glyph);
}

void TVoPopupEditPopupWindowViewInfo::PaintSizeGrip(QPainter& painter, const QPalette& palette) const
{
    // The right angle of the triangle sits in the panel's outer corner, at the top right if
    // IsAtTop and otherwise at the bottom right; the vertical leg turns with it.
    const QPoint corner(Panel.right() - 1, IsAtTop ? Panel.top() + 2 : Panel.bottom() - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.dark());
    painter.drawPolygon(
        QPolygon{corner, corner - QPoint(GripLeg, 0), corner + QPoint(0, IsAtTop ? GripLeg : -GripLeg)});
}

} // namespace korvale
