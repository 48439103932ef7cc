#pragma once

// How a panel looks, with the colour scheme or with a skin.

#include "controls/base/ControlTypes.h"
#include "controls/skin/SkinDefaults.h"

class QPainter;

namespace korvale {

class TnvCustomPanel;

void PaintPanel(QPainter& painter, TnvCustomPanel& panel);

/// What the panel's BorderStyle takes from each side.
int WindowBorderWidth(const TnvCustomPanel& panel);

TnvSkinFontGroup HeaderFontGroup(TnvcxPanelType headerType);

} // namespace korvale
