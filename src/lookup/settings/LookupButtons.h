#pragma once

// The four buttons that a lookup combo box gives itself.

#include "controls/editors/EditProperties.h"

namespace korvale {

/// `tag` is one of those in LookupProperties.h, other than LastingButtonTag.
TEditButton LookupButton(int tag);

} // namespace korvale
