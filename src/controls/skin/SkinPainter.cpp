/*
 * Turns the colours of one loaded skin into a palette and into painted buttons, frames, headers
 * and tabs. Load swaps the whole colour set at once, and the drawing methods read it afresh on
 * each call, so whoever holds a reference to the painter paints with the new colours from then on.
 * A palette that was already handed out is a copy and does not follow. FaceColor picks a face by
 * state, and DrawBox draws the outlined shapes.
 */
#include "controls/skin/SkinPainter.h"

#include "controls/base/Color.h"
#include "controls/base/Painting.h"

#include <QPainter>

namespace korvale {

using enum TnvButtonState;

TSkinPainter::TSkinPainter()
{
    Load(DefaultUserSkinData(), {});
}

// The data is parsed completely before a member changes, so a failed load leaves colours and name
// matching each other.
bool TSkinPainter::Load(const QByteArray& data, const QString& skinName)
{
    const std::optional<TSkinData> skin = ParseSkin(data);
    if (!skin)
        return false;
    FSkin = *skin;
    FSkinName = skinName;
    return true;
}

QPalette TSkinPainter::Palette() const
{
    QPalette palette(FSkin.Button, FSkin.Window);
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::WindowText, FSkin.Text},
        {QPalette::Text, FSkin.Text},
        {QPalette::ToolTipText, FSkin.Text},
        {QPalette::PlaceholderText, FSkin.DisabledText},
        {QPalette::ButtonText, FSkin.ButtonText},
        {QPalette::Base, FSkin.Content},
        {QPalette::ToolTipBase, FSkin.Content},
        {QPalette::Light, FSkin.Content},
        {QPalette::AlternateBase, FSkin.AlternateContent},
        {QPalette::Midlight, FSkin.Header},
        {QPalette::Mid, FSkin.Border},
        {QPalette::Dark, MixColors(FSkin.Border, FSkin.Text, 80)},
        {QPalette::Shadow, MixColors(FSkin.Border, FSkin.Text, 50)},
        {QPalette::Highlight, FSkin.Selection},
        {QPalette::HighlightedText, FSkin.SelectionText},
        {QPalette::Link, FSkin.Accent},
        {QPalette::LinkVisited, FSkin.Accent},
    };
    // Without a colour group, setColor sets the role for all groups, so the disabled colours have
    // to come after this loop.
    for (const auto& [role, color] : roles)
        palette.setColor(role, color);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, FSkin.DisabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, FSkin.Window);
    return palette;
}

QColor TSkinPainter::ButtonSymbolColor(TnvButtonState state) const
{
    return state == nvbsDisabled ? FSkin.DisabledText : FSkin.ButtonText;
}

// `normal` is the part's own resting colour, such as Button or Header; the other states share
// their faces between the parts.
QColor TSkinPainter::FaceColor(TnvButtonState state, const QColor& normal) const
{
    switch (state) {
    case nvbsHot:
        return FSkin.ButtonHot;
    case nvbsPressed:
        return FSkin.ButtonPressed;
    case nvbsDisabled:
        return FSkin.Window;
    default:
        return normal;
    }
}

void TSkinPainter::DrawBox(QPainter& painter, const QRect& bounds, const QColor& fill, const QColor& border) const
{
    DrawHairlineBox(painter, bounds, border, fill, FSkin.CornerRadius);
}

void TSkinPainter::DrawButton(QPainter& painter, const QRect& bounds, TnvButtonState state, bool accented) const
{
    // A disabled button never gets the accent border, even if it is the default one.
    const bool standsOut = state == nvbsHot || state == nvbsPressed || (accented && state != nvbsDisabled);
    DrawBox(painter, bounds, FaceColor(state, FSkin.Button), standsOut ? FSkin.Accent : FSkin.Border);
}

void TSkinPainter::DrawEditFrame(QPainter& painter, const QRect& bounds, TnvButtonState state, const QColor& fill) const
{
    // The accent's share of the border: full when focused, half under the mouse, none otherwise.
    const int accent = state == nvbsPressed ? 100 : (state == nvbsHot ? 50 : 0);
    DrawBox(painter, bounds, fill, MixColors(FSkin.Accent, FSkin.Border, accent));
}

void TSkinPainter::DrawPanelContent(QPainter& painter, const QRect& bounds) const
{
    painter.fillRect(bounds, FSkin.Window);
}

void TSkinPainter::DrawGroupBoxCaption(QPainter& painter, const QRect& bounds) const
{
    painter.fillRect(bounds, FSkin.Header);
    DrawHairlines(painter, bounds, Qt::BottomEdge, FSkin.Border);
}

void TSkinPainter::DrawHeader(QPainter& painter, const QRect& bounds, TnvButtonState state) const
{
    painter.fillRect(bounds, FaceColor(state, FSkin.Header));
    DrawHairlines(painter, bounds, Qt::BottomEdge | Qt::RightEdge, FSkin.Border);
}

void TSkinPainter::DrawTab(QPainter& painter, const QRect& bounds, TnvButtonState state) const
{
    const bool isActive = state == nvbsPressed;
    painter.save();
    painter.setClipRect(bounds, Qt::IntersectClip);
    // The box reaches below the clip, which cuts off its lower corners and bottom line, so that
    // the tab is open towards its page. With a corner radius of 3 it is 4 pixels taller than the
    // tab.
    const QRect openBelow = bounds.adjusted(0, 0, 0, FSkin.CornerRadius + 1);
    DrawBox(painter, openBelow, isActive ? FSkin.Content : FaceColor(state, FSkin.Header), FSkin.Border);
    if (isActive) {
        // Draws the same shape again in the accent colour, clipped to the top 2 pixels, so that
        // the stripe follows the rounded corners.
        painter.setClipRect(QRect(bounds.topLeft(), QSize(bounds.width(), 2)), Qt::IntersectClip);
        DrawBox(painter, openBelow, FSkin.Accent, FSkin.Accent);
    }
    painter.restore();
}

// Created on first use, with the default skin already loaded. Callers may keep the reference,
// since the object lives until the program ends.
TSkinPainter& UserSkinPainter()
{
    static TSkinPainter painter;
    return painter;
}

} // namespace korvale
