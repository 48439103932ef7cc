#pragma once

// How the skin controller reaches the caption of a lookup editor, whose class stands on a higher floor.

#include "controls/base/Color.h"

class QFont;

namespace korvale {

class ILookupLabelOwner {
public:
    virtual void SetLabelLook(const QFont& font, TColor textColor, bool transparent) = 0;

protected:
    ~ILookupLabelOwner() = default;
};

} // namespace korvale
