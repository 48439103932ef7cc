/*
 * Draws the mark of a check box, from the strip in Glyph if there is one and with the widget style
 * otherwise. GlyphCount makes that choice for Size and Draw alike, so the place measured fits what
 * is drawn. For a cell, the caller asks PlaceInCell first, puts the result into the look's rect
 * and then calls Draw, which paints into that rect.
 */
#include "controls/editors/CheckMark.h"

#include "controls/editors/CheckBox.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace korvale {

namespace {

constexpr int CellIndent = 3;
constexpr int StateCount = 3;
constexpr qreal DisabledOpacity = 0.4;

QStyle& StyleOf(const QWidget* control)
{
    return *(control ? control->style() : QApplication::style());
}

/// -1 for none.
int GlyphIndex(Qt::CheckState state, bool isPressed, int count)
{
    if (count == 1)
        return state == Qt::Checked ? 0 : -1;
    const int index = state == Qt::Unchecked ? 0 : (state == Qt::Checked ? 1 : 2);
    // Checked and pressed is 1 + 3 = 4 in a strip of 6. A strip of 3 has no pressed images and
    // stays at 1, and grayed in a strip of 2 falls back to 0.
    if (isPressed && index + StateCount < count)
        return index + StateCount;
    return index < count ? index : 0;
}

} // namespace

TCheckMark::TCheckMark(const TnvcxCustomCheckBoxProperties& properties, const QWidget* control)
    : FProperties(properties)
    , FControl(control)
{
}

int TCheckMark::GlyphCount() const
{
    // 0 stands for the style's mark, and the callers test for it before they divide by the count.
    return FProperties.Glyph->isNull() ? 0 : std::max(0, *FProperties.GlyphCount);
}

QSize TCheckMark::Size() const
{
    const QImage& glyph = FProperties.Glyph;
    // A strip of 192 by 32 pixels with 6 images and a ratio of 2 gives 32 by 32, shown as 16 by
    // 16.
    if (GlyphCount() > 0)
        return QSize(glyph.width() / GlyphCount(), glyph.height()) / glyph.devicePixelRatio();
    return {StyleOf(FControl).pixelMetric(QStyle::PM_IndicatorWidth, nullptr, FControl),
        StyleOf(FControl).pixelMetric(QStyle::PM_IndicatorHeight, nullptr, FControl)};
}

QRect TCheckMark::PlaceInCell(const QRect& cell) const
{
    const Qt::Alignment alignment = FProperties.UseAlignmentWhenInplace ? *FProperties.Alignment : Qt::AlignHCenter;
    return QStyle::alignedRect(
        Qt::LeftToRight, alignment | Qt::AlignVCenter, Size(), cell.adjusted(CellIndent, 0, -CellIndent, 0));
}

void TCheckMark::Draw(QPainter& painter, const QStyleOption& look, Qt::CheckState state) const
{
    if (GlyphCount() > 0) {
        DrawGlyph(painter, look, state);
        return;
    }
    QStyleOptionButton mark;
    mark.QStyleOption::operator=(look);
    // Each flag is set or cleared, as the look may bring some along, so just one of the three is
    // on.
    mark.state.setFlag(QStyle::State_Off, state == Qt::Unchecked);
    mark.state.setFlag(QStyle::State_On, state == Qt::Checked);
    mark.state.setFlag(QStyle::State_NoChange, state == Qt::PartiallyChecked);
    StyleOf(FControl).drawPrimitive(QStyle::PE_IndicatorCheckBox, &mark, &painter, FControl);
}

void TCheckMark::DrawGlyph(QPainter& painter, const QStyleOption& look, Qt::CheckState state) const
{
    const int index = GlyphIndex(state, look.state.testFlag(QStyle::State_Sunken), GlyphCount());
    if (index < 0)
        return;
    const QImage& glyph = FProperties.Glyph;
    const int width = glyph.width() / GlyphCount();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(look.state.testFlag(QStyle::State_Enabled) ? 1 : DisabledOpacity);
    // The piece is cut in the strip's own pixels and scaled to the rect, so the pixel ratio plays
    // no part here.
    painter.drawImage(look.rect, glyph.copy(index * width, 0, width, glyph.height()));
    painter.restore();
}

} // namespace korvale
