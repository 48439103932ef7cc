#pragma once

// The colours that markup may name.

#include "controls/base/Color.h"

namespace korvale {

/// "clred", "clbtnface" and the like, in any letter case, or "#RRGGBB". Anything else is black.
TColor MarkupColorFromName(QStringView name);

} // namespace korvale
