/*
 * Builds the title bar that is drawn inside a form, and turns clicks and drags on it into calls on
 * the form and its placement. The constructor makes the buttons, binds them, and then arranges and
 * colours them for an inactive form without a skin. Later calls to ShowActive recolour the bar and
 * pass the glyph colour on to DrawGlyphs, which redraws only on a change. An icon of the form's
 * own replaces the drawn one and is left out of that redrawing.
 */
#include "forms/form/CaptionBar.h"

#include "controls/skin/SkinManager.h"
#include "controls/skin/SkinPainter.h"
#include "forms/form/FormCommands.h"
#include "forms/form/MainModalForm.h"
#include "platform/Owner.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace korvale {

namespace {

using enum TWindowState;

constexpr TColor ActiveColor = 0xD1D1D1;
constexpr TColor InactiveColor = 0x999999;
constexpr TColor GlyphColor = 0x303030;
constexpr int ButtonTop = 3;
constexpr int LabelLeft = 32;

enum class TGlyph { Form, Help, Minimize, Maximize, Close };

// The coordinates are logical pixels in a square of 14 for Form and Help, and of 8 for the others.
// DrawGlyph picks its image size by the same split, so a new glyph has to fit both.
QPainterPath GlyphOutline(TGlyph glyph)
{
    QPainterPath path;
    switch (glyph) {
    case TGlyph::Form:
        path.addRect(1.5, 2.5, 11, 9);
        path.addRect(1.5, 3.5, 11, 1);
        break;
    case TGlyph::Help:
        path.moveTo(4.5, 4.8);
        path.cubicTo(4.5, 1.2, 9.8, 1.4, 9.6, 4.6);
        path.cubicTo(9.5, 6.6, 7, 6.4, 7, 8.8);
        path.addEllipse(QPointF(7, 11.4), 0.3, 0.3);
        break;
    case TGlyph::Minimize:
        path.addRect(1.5, 6.5, 5, 0.2);
        break;
    case TGlyph::Maximize:
        path.addRect(1.5, 1.5, 5, 5);
        break;
    case TGlyph::Close:
        path.addPolygon(QList<QPointF>{{1.5, 1.5}, {6.5, 6.5}});
        path.addPolygon(QList<QPointF>{{6.5, 1.5}, {1.5, 6.5}});
        break;
    }
    return path;
}

/// Two images: the normal one in that colour, and a dark one for the light face of a button under the mouse.
QImage DrawGlyph(TGlyph glyph, const QColor& color)
{
    constexpr int sharpness = 3;
    const int size = glyph == TGlyph::Form || glyph == TGlyph::Help ? 14 : 8;
    // Three device pixels for each logical one keep the lines sharp on dense screens. A glyph of
    // 14 thus takes an image of 84 by 42 pixels, which counts as 28 by 14 when it is painted.
    QImage image(QSize(2 * size, size) * sharpness, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sharpness);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QColor& ink : {color, ToQColor(GlyphColor)}) {
        painter.strokePath(GlyphOutline(glyph), QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        // Moves the second drawing, in the dark ink, into the right half.
        painter.translate(size, 0);
    }
    return image;
}

TnvcxButton* NewButton(QWidget* bar, const QString& name, const QString& hint)
{
    auto* button = new TnvcxButton(bar);
    SetOwner(button, bar);
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

} // namespace

TCaptionBar::TCaptionBar(TMainModalForm& form)
    : TnvcxPanel(&form)
    , bIcon(NewButton(this, u"bIcon"_s, {}))
    , lnvCaption(new TnvcxLabel(this))
    , bHelp(NewButton(this, u"bHelp"_s, u"Pomoč"_s))
    , bMinimize(NewButton(this, u"bMinimize"_s, u"Pomanjšaj"_s))
    , bMaximize(NewButton(this, u"bMaximize"_s, u"Povečaj"_s))
    , bClose(NewButton(this, u"bClose"_s, u"Zapri"_s))
    , FForm(form)
{
    setObjectName(u"pCaption"_s);
    setCursor(Qt::ArrowCursor);
    SetPanelType(TnvcxPanelType::ptToolBar);
    SetBorders(AllBorders);
    TnvSkinManager::DisableSkin(this);

    bIcon->setGeometry(4, ButtonTop, 22, 22);
    bIcon->Margin = 3;
    bIcon->Spacing = 0;
    SetOwner(lnvCaption, this);
    lnvCaption->setObjectName(u"lnvCaption"_s);
    // The mouse reaches the bar through the label, so the form can also be dragged and maximized
    // by its caption text.
    lnvCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    lnvCaption->SetAutoSize(false);
    lnvCaption->SetShowAccelChar(false);
    lnvCaption->SetTransparent(true);
    QFont bold = lnvCaption->Font();
    bold.setBold(true);
    lnvCaption->SetFont(bold);

    BindButtons();
    // The width is the form's at this moment. The bar's code does not follow later changes, so a
    // resized form has to call one of the arranging methods again.
    Arrange(form.width());
    ShowActive(false, nullptr);
}

void TCaptionBar::BindButtons()
{
    bIcon->PopupMenu = &FForm.alCommon->Menu(u"pmIcon");
    // For the double click on the icon, which eventFilter takes as a request to close the form.
    bIcon->installEventFilter(this);
    bHelp->PopupMenu = &FForm.alCommon->Menu(u"pmHelp");
    bHelp->OnClick = [this] {
        if (bHelp->PopupMenu)
            bHelp->PopupMenu->popup(QCursor::pos());
    };
    bMinimize->OnClick = [this] { FForm.Placement().SetWindowState(wsMinimized); };
    bMaximize->OnClick = [this] {
        TFormPlacement& placement = FForm.Placement();
        // Any state but maximized, minimized included, leads to maximized.
        placement.SetWindowState(placement.WindowState() == wsMaximized ? wsNormal : wsMaximized);
    };
    bClose->OnClick = [this] { FForm.Close(); };
}

void TCaptionBar::Arrange(int clientWidth)
{
    PlaceButtons(clientWidth, 28, 15, 22);
}

void TCaptionBar::ArrangeForTouch(int clientWidth)
{
    PlaceButtons(clientWidth, 56, 50, 50);
}

// Works from the right edge to the left, each button taking its size and the gap to its right; the
// caption gets what remains. Arrange with a width of 400 puts bClose at 372, bMaximize at 354,
// bMinimize at 336 and bHelp at 305, which leaves the label 269 wide, from 32 on.
void TCaptionBar::PlaceButtons(int clientWidth, int barHeight, int buttonSize, int helpSize)
{
    setFixedHeight(barHeight);
    int left = clientWidth;
    const auto place = [&left](QWidget* button, int size, int gap) {
        left -= size + gap;
        button->setGeometry(left, ButtonTop, size, size);
    };
    place(bClose, buttonSize, 13);
    place(bMaximize, buttonSize, 3);
    place(bMinimize, buttonSize, 3);
    place(bHelp, helpSize, 9);
    // On a very narrow form the buttons run past the label's left edge, and the width stops at 0
    // instead of going negative.
    lnvCaption->setGeometry(LabelLeft, 5, std::max(0, left - LabelLeft - 4), 18);
}

void TCaptionBar::ShowActive(bool isActive, const TSkinPainter* skin)
{
    TColor color = isActive ? ActiveColor : InactiveColor;
    std::optional<TColor> skinTextColor;
    if (skin) {
        const TSkinData& colors = skin->Skin();
        color = FromQColor(isActive ? colors.Caption : MixColors(colors.Caption, colors.Window, 55));
        skinTextColor = FromQColor(colors.CaptionText);
    }
    SetColor(color);
    SetColorTo(color);
    SetHeaderColor(color);
    SetHeaderColorTo(color);
    // Without a skin the label keeps its own colour, which a skin's only stands in for.
    if (skinTextColor) {
        // The label's colour is saved only on the step from no skin to a skin. Saving it on each
        // call would take the previous skin's colour for the label's own.
        if (!std::exchange(FHasSkinTextColor, true))
            FOwnTextColor = lnvCaption->Style().TextColor;
        lnvCaption->SetTextColor(skinTextColor);
    } else if (std::exchange(FHasSkinTextColor, false)) {
        lnvCaption->SetTextColor(FOwnTextColor);
    }
    // Without a skin the glyphs are the same dark grey whether the form is active or not.
    DrawGlyphs(ToQColor(skinTextColor.value_or(GlyphColor)));
}

void TCaptionBar::DrawGlyphs(const QColor& color)
{
    // The stored colour starts out invalid and so differs from the first one given, which makes
    // the constructor's call draw all the glyphs.
    if (std::exchange(FGlyphColor, color) == color)
        return;
    if (!FHasOwnIcon)
        bIcon->SetGlyph(DrawGlyph(TGlyph::Form, color));
    bHelp->SetGlyph(DrawGlyph(TGlyph::Help, color));
    bMinimize->SetGlyph(DrawGlyph(TGlyph::Minimize, color));
    bMaximize->SetGlyph(DrawGlyph(TGlyph::Maximize, color));
    bClose->SetGlyph(DrawGlyph(TGlyph::Close, color));
}

void TCaptionBar::SetIcon(const QImage& icon)
{
    // Set before the glyph is chosen, as DrawGlyphs relies on it to leave a form's own icon alone.
    // After a null image the drawn icon comes back in the latest glyph colour.
    FHasOwnIcon = !icon.isNull();
    bIcon->SetGlyph(FHasOwnIcon ? icon : DrawGlyph(TGlyph::Form, FGlyphColor));
}

void TCaptionBar::ShowSizeButtons(bool show)
{
    // Hidden buttons keep their places, since PlaceButtons does not look at visibility; the
    // caption gets no wider.
    bMinimize->setVisible(show);
    bMaximize->setVisible(show);
}

bool TCaptionBar::eventFilter(QObject*, QEvent* event)
{
    // False lets all other events go on to the icon button as usual; only a left double click is
    // used up here.
    if (event->type() != QEvent::MouseButtonDblClick || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    Guarded([this] { FForm.Close(); });
    return true;
}

void TCaptionBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FForm.Placement().BeginDrag(event->globalPosition().toPoint());
}

void TCaptionBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    TFormPlacement& placement = FForm.Placement();
    // Unlike the maximize button, this restores the form from any state but normal, so a minimized
    // one is not maximized.
    if (placement.WindowState() == wsNormal)
        placement.SetWindowState(wsMaximized);
    else
        placement.Restore();
}

} // namespace korvale
