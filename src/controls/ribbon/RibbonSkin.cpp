/*
 * Looks up caption band colours by part and state in one fixed table. TnvFormSkin replaces only
 * the ribbon background and passes other parts on to the base class. Both schemes are shared
 * constant objects, created at first use.
 */
#include "controls/ribbon/RibbonSkin.h"

#include <QPainter>

namespace korvale {

namespace {

constexpr int AnyState = -1;
constexpr TColor DarkSchemeColor = 0x535353;

struct TPartColor {
    int Part;
    int State;
    TColor Color;
};

// The first match wins, so an entry for one state must stand before the AnyState entry of the same
// part. rspDocumentNameText gives 0xFFFFFF for rssActive and 0xE1E1E1 for rssInactive.
constexpr TPartColor PartColors[] = {
    {rspRibbonBackground, AnyState, 0x808080},
    {10065, AnyState, 0xAA9A89},
    {10066, AnyState, 0xAA9A89},
    {10130, AnyState, 0xFFFFFF},
    {rspDocumentNameText, rssActive, 0xFFFFFF},
    {rspDocumentNameText, AnyState, 0xE1E1E1},
    {10132, AnyState, 0x595453},
    {rspCaptionBackground, AnyState, 0x5C534C},
    {10134, AnyState, 0x5C534C},
    {10138, rssActive, 0x595453},
};

} // namespace

TColor TnvRibbonSkin::GetPartColor(int part, int state) const
{
    for (const TPartColor& entry : PartColors) {
        if (entry.Part == part && (entry.State == AnyState || entry.State == state))
            return entry.Color;
    }
    return DarkSchemeColor;
}

void TnvRibbonSkin::DrawRibbonBottomBorder(QPainter& painter, const QRect& bounds) const
{
    // Expects bounds two rows high: for rows 28 and 29 the first fill takes 28 and the second 29.
    const QRect line = bounds.adjusted(0, 0, 0, -1);
    painter.fillRect(line, ToQColor(0x808080));
    painter.fillRect(line.translated(0, 1), ToQColor(0xDCE1EB));
}

TColor TnvFormSkin::GetPartColor(int part, int state) const
{
    return part == rspRibbonBackground ? DialogBackgroundColor : TnvRibbonSkin::GetPartColor(part, state);
}

const TnvRibbonSkin& RibbonSkin()
{
    static const TnvRibbonSkin skin;
    return skin;
}

const TnvFormSkin& FormSkin()
{
    static const TnvFormSkin skin;
    return skin;
}

} // namespace korvale
