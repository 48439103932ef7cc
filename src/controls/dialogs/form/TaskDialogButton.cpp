/*
 * Paints a picture beside a caption of one or more lines and works out the room they need. Lines
 * splits and measures the caption for a given width, and sizeHint, heightForWidth and PaintCaption
 * all build on its result, so the size asked for agrees with what is drawn. A paint event draws
 * the face first, then the picture, then the caption over both. The look is held in public fields
 * that can be set without a repaint; SetPictures is the one that asks for it.
 */
#include "controls/dialogs/form/TaskDialogButton.h"

#include "controls/base/Painting.h"
#include "controls/dialogs/TaskDialog.h"
#include "platform/Text.h"

#include <QPainter>
#include <QStyle>

namespace korvale {

namespace {

using enum TnvButtonState;
using enum TTDButtonStyle;

// Used both to measure and to draw, because text drawn with other flags could wrap differently
// from the room kept for it.
constexpr int TextFlags = Qt::TextShowMnemonic | Qt::TextWordWrap;
constexpr int LineGap = 2;
constexpr int Padding = 10;
constexpr int TileHeight = 40;
constexpr TColor DimText = 0x505050;

// The colours carry no alpha: a QColor made from a QRgb ignores it and is opaque.
struct TFace {
    QRgb Top;
    QRgb Bottom;
    QRgb Border;
    int Radius;
};

/// Of bsNorvane and bsZEPHNorvane, each unlit and lit.
constexpr TFace Faces[2][2] = {
    {{0xFDFDFE, 0xE2E7EB, 0xA3AFB9, 6}, {0xFFF6D8, 0xFED060, 0xD9A018, 6}},
    {{0xF7F9FA, 0xF7F9FA, 0xB4BFC8, 2}, {0xE3F0FC, 0xE3F0FC, 0x2B6CB8, 2}},
};

} // namespace

TTaskDialogButton::TTaskDialogButton(QWidget* parent)
    : TnvCustomButton(parent)
    , HeadingFont(font())
{
    resize(22, 23);
}

void TTaskDialogButton::SetPictures(const std::function<QImage(TnvButtonState)>& pictureOf)
{
    Picture = pictureOf(nvbsNormal);
    PictureHot = pictureOf(nvbsHot);
    PictureDown = pictureOf(nvbsPressed);
    PictureDisabled = pictureOf(nvbsDisabled);
    update();
}

int TTaskDialogButton::PictureLeft() const
{
    return ButtonStyle == bsOldDefault ? 4 : Padding;
}

int TTaskDialogButton::TextLeft() const
{
    // With a picture 16 wide the text starts at 10 + 16 + 6 = 32, or at 4 + 16 + 6 = 26 in
    // bsOldDefault.
    return Picture.isNull() ? Padding : PictureLeft() + qRound(Picture.deviceIndependentSize().width()) + 6;
}

QList<TTaskDialogButton::TLine> TTaskDialogButton::Lines(int width) const
{
    const QRect room(0, 0, width - TextLeft() - Padding, 0);
    QList<TLine> lines;
    for (const QString& text : SplitLines(WithLineBreaks(Caption()))) {
        // The list is still empty at the first line, which makes that line the heading.
        const QFont& lineFont = lines.isEmpty() ? HeadingFont : font();
        lines.append({text, lineFont, QFontMetrics(lineFont).boundingRect(room, TextFlags, text).size()});
    }
    return lines;
}

int TTaskDialogButton::HeightOf(const QList<TLine>& lines)
{
    // Starts one gap short, since the loop adds a gap after the last line too: heights of 20 and
    // 15 give -2 + 22 + 17 = 37.
    int height = -LineGap;
    for (const TLine& line : lines)
        height += line.Size.height() + LineGap;
    return height;
}

QSize TTaskDialogButton::sizeHint() const
{
    int widest = 0;
    // Measured with practically unlimited room, so that no line wraps and the widest one counts in
    // full.
    for (const TLine& line : Lines(QWIDGETSIZE_MAX))
        widest = std::max(widest, line.Size.width());
    const int width = TextLeft() + widest + Padding + 1;
    return {width, heightForWidth(width)};
}

int TTaskDialogButton::heightForWidth(int width) const
{
    const int least = ButtonStyle == bsOldDefault ? fontMetrics().height() + 2 * Padding : TileHeight;
    return std::max(least, HeightOf(Lines(width)) + Padding);
}

bool TTaskDialogButton::IsLit() const
{
    return isEnabled() && (hasFocus() || State() != nvbsNormal);
}

const QImage& TTaskDialogButton::CurrentPicture() const
{
    // Indexed by the state's number, so the order here must follow that of TnvButtonState. Focus
    // shows the hot picture while the state is normal.
    const QImage* const pictures[] = {hasFocus() ? &PictureHot : &Picture, &PictureHot, &PictureDown, &PictureDisabled};
    const QImage& wanted = *pictures[int(State())];
    return wanted.isNull() ? Picture : wanted;
}

QColor TTaskDialogButton::CurrentTextColor() const
{
    if (!isEnabled())
        return ToQColor(clGrayText);
    if (ButtonStyle == bsOldDefault)
        return ToQColor(TextColor);
    return ToQColor(IsLit() ? clBlack : DimText);
}

void TTaskDialogButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (ButtonStyle == bsOldDefault)
        PaintOldFace(painter);
    else
        PaintFace(painter);

    const QSize size = CurrentPicture().deviceIndependentSize().toSize();
    // Without a caption the picture starts at the very edge. The place is worked out for
    // left-to-right and mirrored by visualRect, as is that of the text.
    const QPoint corner(Caption().isEmpty() ? 0 : PictureLeft(), (height() - size.height()) / 2);
    painter.drawImage(QStyle::visualRect(layoutDirection(), rect(), {corner, size}).topLeft(),
        CurrentPicture().mirrored(isRightToLeft(), false));
    PaintCaption(painter);
}

void TTaskDialogButton::PaintOldFace(QPainter& painter) const
{
    TColor border = State() == nvbsHot ? BorderColorHot : BorderColor;
    // Comes after the choice between hot and normal, so that being pressed or focused wins over
    // both.
    if (State() == nvbsPressed || hasFocus())
        border = BorderColorDown;
    if (isEnabled())
        DrawHairlineBox(painter, rect(), ToQColor(border), Qt::transparent, 3);
}

void TTaskDialogButton::PaintFace(QPainter& painter) const
{
    // The second index is a bool: 0 is unlit and 1 is lit.
    const TFace& face = Faces[ButtonStyle == bsZEPHNorvane][IsLit()];
    QLinearGradient fill(0, 0, 0, height());
    // Pressing swaps the two ends of the gradient.
    fill.setColorAt(State() == nvbsPressed ? 1 : 0, QColor(face.Top));
    fill.setColorAt(State() == nvbsPressed ? 0 : 1, QColor(face.Bottom));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(face.Border), HairlineWidth(painter)));
    painter.setBrush(fill);
    painter.drawRoundedRect(HairlineBox(painter, rect()), face.Radius, face.Radius);
}

void TTaskDialogButton::PaintCaption(QPainter& painter) const
{
    const QList<TLine> lines = Lines(width());
    int top = (height() - HeightOf(lines)) / 2;
    painter.setPen(CurrentTextColor());
    for (const TLine& line : lines) {
        const QRect bounds(TextLeft(), top, width() - TextLeft() - Padding, line.Size.height());
        painter.setFont(line.Font);
        painter.drawText(QStyle::visualRect(layoutDirection(), rect(), bounds), TextFlags, line.Text);
        top += line.Size.height() + LineGap;
    }
}

void TTaskDialogButton::enterEvent(QEnterEvent* event)
{
    TnvCustomButton::enterEvent(event);
    if (AutoFocus && isEnabled())
        setFocus(Qt::MouseFocusReason);
}

} // namespace korvale
