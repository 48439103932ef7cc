/*
 * Draws a panel in layers from back to front, with the window border last. PaintPanel builds a
 * short-lived TPanelPainter, whose constructor cuts the panel into the areas that the steps share:
 * FBounds inside the window border, FHeader at its top and FBody below. Without a skin painter,
 * background and header use the panel's own colours. The steps do not restore the pen or font they
 * set, so their order matters.
 */
#include "controls/panels/PanelPainter.h"

#include "controls/base/Painting.h"
#include "controls/panels/Panel.h"
#include "controls/skin/SkinFormController.h"
#include "controls/skin/SkinManager.h"
#include "controls/skin/SkinPainter.h"

#include <QPainter>
#include <qdrawutil.h>

namespace korvale {

namespace {

constexpr int CaptionIndent = 8;

struct TGradient {
    TColor Top;
    TColor Bottom;
};

// The first case that holds decides: checked, or pressed while clickable, then hot, then the plain
// colours. Without the colour scheme the options are not consulted, so a gradient appears whenever
// the two colours differ.
TGradient BackgroundColors(const TnvCustomPanel& panel)
{
    if (!panel.SkinInfo().GetUseColorScheme())
        return {panel.Color(), panel.ColorTo()};

    const bool isGradient = panel.Options().testFlag(ppoGradient);
    TGradient colors{panel.Color(), panel.ColorTo()};
    if (panel.Checked() || (panel.Options().testFlag(ppoClickable) && panel.IsPressed()))
        colors = {panel.CheckedColor, panel.CheckedColorTo};
    else if (panel.Options().testFlag(ppoHotColors) && (panel.IsMouseOver() || !isGradient))
        colors = {panel.HotColor, panel.HotColorTo};
    return {colors.Top, isGradient ? colors.Bottom : colors.Top};
}

class TPanelPainter {
public:
    TPanelPainter(QPainter& painter, TnvCustomPanel& panel)
        : FPainter(painter)
        , FPanel(panel)
        , FSkin(panel.SkinInfo().ActivePainter())
        , FBounds(panel.rect() - QMargins(1, 1, 1, 1) * WindowBorderWidth(panel))
        , FHeader(FBounds.topLeft(), QSize(FBounds.width(), panel.HeaderVisible() ? panel.HeaderHeight() : 0))
        , FBody(FBounds.adjusted(0, FHeader.height(), 0, 0))
    {
    }

    void Paint()
    {
        if (!FPanel.Transparent)
            PaintBackground();
        // Has to come before PaintHeader, which leaves the header's font set on the painter.
        PaintCaption();
        if (FPanel.HeaderVisible())
            PaintHeader();
        // PaintBorder runs at every paint; the panel's own frame follows only if it returns false.
        if (!FPanel.BorderProperties.PaintBorder(FPainter, FBounds) && FPanel.SkinInfo().GetUseColorScheme())
            PaintFrame();
        FPainter.drawImage(FBounds.topLeft(), FPanel.Glyph);
        PaintWindowBorder();
    }

private:
    void Fill(const QRect& area, const TGradient& colors)
    {
        FillVerticalGradient(FPainter, area, ToQColor(colors.Top), ToQColor(colors.Bottom));
    }

    // DrawPanelContent gets all of FBounds, and PaintHeader then covers its top; the other cases
    // fill only the body. For a toolbar without a controller, or whose controller has no painter,
    // nothing is filled.
    void PaintBackground()
    {
        TSkinFormController* controller = nullptr;
        if (!FSkin || FPanel.PanelType() == TnvcxPanelType::ptCustom)
            Fill(FBody, BackgroundColors(FPanel));
        else if (FPanel.PanelType() != TnvcxPanelType::ptToolBar)
            FSkin->DrawPanelContent(FPainter, FBounds);
        else if (TnvSkinManager::FormSkinControllerFind(&FPanel, controller) && controller->Painter())
            FPainter.fillRect(FBody, controller->Painter()->Skin().Header);
    }

    void PaintCaption()
    {
        FPainter.setPen(ToQColor(FPanel.FontColor));
        // The indent is on the left only, so centred text sits 4 pixels right of the middle: in a
        // body 100 wide its centre is at 54.
        FPainter.drawText(FBody.adjusted(CaptionIndent, 0, 0, 0),
            int(ToQtAlignment(FPanel.Alignment()) | Qt::AlignVCenter), FPanel.Caption());
    }

    void PaintHeader()
    {
        if (FSkin)
            FSkin->DrawGroupBoxCaption(FPainter, FHeader);
        else
            Fill(FHeader, {FPanel.HeaderColor(), FPanel.HeaderColorTo()});

        const TAlignment alignment = FPanel.HeaderAlignment();
        // The distance counts from the side the text is aligned to: in a header 196 wide with
        // distance 6, left-aligned text starts at 6 and right-aligned text ends at 190.
        const int distance = alignment == TAlignment::taCenter ? 0 : FPanel.HeaderCaptionDistance();
        const bool isLeft = alignment == TAlignment::taLeftJustify;
        FPainter.setFont(SkinDefaults().Font(HeaderFontGroup(FPanel.HeaderPanelType()), FPanel.HeaderFont));
        FPainter.setPen(FSkin ? FSkin->Skin().HeaderText : ToQColor(FPanel.HeaderFontColor));
        FPainter.drawText(FHeader.adjusted(isLeft ? distance : 0, 0, isLeft ? 0 : -distance, 0),
            int(ToQtAlignment(alignment) | Qt::AlignVCenter)
                | (FPanel.HeaderShowAccelChar() ? Qt::TextShowMnemonic : 0),
            FPanel.HeaderCaption());
    }

    void PaintFrame()
    {
        if (FPanel.Border3D())
            PaintEtchedFrame();
        else if (FPanel.BorderSize() == 1)
            DrawHairlines(FPainter, FBounds, FPanel.Borders(), ToQColor(FPanel.BorderColor()));
        else if (FPanel.BorderSize() > 1)
            PaintThickFrame();
    }

    bool Has(Qt::Edge side) const { return FPanel.Borders().testFlag(side); }

    void PaintThickFrame()
    {
        // Each side counts 0 or 1 and is then scaled: left and top with size 3 give margins of 3,
        // 3, 0 and 0. If they leave no inner area, all of FBounds is filled.
        const QMargins sides(Has(Qt::LeftEdge), Has(Qt::TopEdge), Has(Qt::RightEdge), Has(Qt::BottomEdge));
        for (const QRect& part : QRegion(FBounds) - QRegion(FBounds - sides * FPanel.BorderSize()))
            FPainter.fillRect(part, ToQColor(FPanel.BorderColor()));
    }

    /// Works in the device's pixels, so that the dark and the light line are equally wide at any scale.
    void PaintEtchedFrame()
    {
        const qreal unit = HairlineWidth(FPainter);
        const QRectF box = HairlineBox(FPainter, FBounds).adjusted(-unit / 2, -unit / 2, unit / 2, unit / 2);
        const int width = qRound(box.width() / unit);
        const int height = qRound(box.height() / unit);
        // Takes whole hairlines, right and bottom exclusive, and scales them back: at a unit of
        // 0.5 a box 100 wide has 200 of them.
        const auto line = [&](int left, int top, int right, int bottom, TColor color) {
            const QRectF area(QPointF(left, top) * unit, QPointF(right, bottom) * unit);
            FPainter.fillRect(area.translated(box.topLeft()), ToQColor(color));
        };
        const TColor dark = FPanel.BorderColor();
        const TColor light = FPanel.BorderColor3D;
        // As 0 or 1 these shorten a line only where a neighbouring side exists: at a height of 50
        // the inner left line runs from 2 to 48 with top and bottom, and from 0 to 50 without.
        const int left = Has(Qt::LeftEdge), top = Has(Qt::TopEdge);
        const int right = Has(Qt::RightEdge), bottom = Has(Qt::BottomEdge);
        if (top) {
            line(0, 0, width, 1, dark);
            line(left, 1, width, 2, light);
        }
        if (bottom) {
            line(0, height - 1, width, height, light);
            line(0, height - 2, width - right, height - 1, dark);
        }
        if (left) {
            line(0, 0, 1, height - bottom, dark);
            line(1, 2 * top, 2, height - 2 * bottom, light);
        }
        if (right) {
            line(width - 1, 2 * top, width, height - bottom, light);
            line(width - 2, 2 * top, width - 1, height - 2 * bottom, dark);
        }
        if (FPanel.HeaderVisible()) {
            const int edge = qRound(FHeader.height() / unit);
            line(2, edge - 1, width - right, edge, light);
            line(2, edge - 2, width - right, edge - 1, dark);
        }
    }

    void PaintWindowBorder()
    {
        if (FPanel.BorderStyle() == TBorderStyle::bsNone)
            return;
        if (FPanel.Ctl3D())
            qDrawWinPanel(&FPainter, FPanel.rect(), FPanel.palette(), true);
        else
            qDrawPlainRect(&FPainter, FPanel.rect(), ToQColor(clWindowFrame));
    }

    QPainter& FPainter;
    TnvCustomPanel& FPanel;
    const TSkinPainter* FSkin;
    // Members are initialised in this order, and FHeader reads FBounds while FBody reads both. For
    // a panel of 200 by 100 with a border of 2 and a header of 24, FBounds is 196 by 96 and FBody
    // 196 by 72.
    QRect FBounds;
    QRect FHeader;
    QRect FBody;
};

} // namespace

void PaintPanel(QPainter& painter, TnvCustomPanel& panel)
{
    TPanelPainter(painter, panel).Paint();
}

// Must agree with PaintWindowBorder: qDrawWinPanel draws 2 pixels, qDrawPlainRect 1 by default.
int WindowBorderWidth(const TnvCustomPanel& panel)
{
    if (panel.BorderStyle() == TBorderStyle::bsNone)
        return 0;
    return panel.Ctl3D() ? 2 : 1;
}

TnvSkinFontGroup HeaderFontGroup(TnvcxPanelType headerType)
{
    return headerType == TnvcxPanelType::ptSubWithHeader ? TnvSkinFontGroup::sfgHeaderSub : TnvSkinFontGroup::sfgHeader;
}

} // namespace korvale
