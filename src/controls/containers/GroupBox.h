#pragma once

// A titled frame around controls.

#include "controls/base/ControlTypes.h"
#include "controls/base/EventGuard.h"

#include <QGroupBox>

namespace korvale {

class TnvcxGroupBox : public TGuarded<QGroupBox>, public TComponentFlags {
    Q_OBJECT

public:
    using TGuarded::TGuarded;

    /// Stored only.
    TnvcxPanelType PanelType() const { return FPanelType; }
    void SetPanelType(TnvcxPanelType type) { FPanelType = type; }

private:
    TnvcxPanelType FPanelType = TnvcxPanelType::ptNone;
};

} // namespace korvale
