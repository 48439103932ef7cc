#pragma once

// The colours of the caption band: a dark scheme, and a variant of it for dialog forms.

#include "controls/base/Color.h"

class QPainter;

namespace korvale {

inline constexpr TColor DialogBackgroundColor = 0xE6E1D7;

// The parts that the band paints, among the numbers that GetPartColor knows.
inline constexpr int rspRibbonBackground = 10018;
inline constexpr int rspDocumentNameText = 10131;
inline constexpr int rspCaptionBackground = 10133;

inline constexpr int rssActive = 0;
inline constexpr int rssInactive = 1;

class TnvRibbonSkin {
public:
    virtual ~TnvRibbonSkin() = default;

    virtual TColor GetPartColor(int part, int state = rssActive) const;
    void DrawRibbonBottomBorder(QPainter& painter, const QRect& bounds) const;
};

class TnvFormSkin : public TnvRibbonSkin {
public:
    TColor GetPartColor(int part, int state = rssActive) const override;
};

const TnvRibbonSkin& RibbonSkin();
const TnvFormSkin& FormSkin();

} // namespace korvale
