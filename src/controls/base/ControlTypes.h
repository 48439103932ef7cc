#pragma once

// The enumerations that all controls share, and the two properties that each of them carries.

#include <QObject>

namespace korvale {

enum class TnvcxLabelPosition { lpoAbove, lpoBelow, lpoLeft, lpoRight };
enum class TnvcxPanelType { ptNone, ptMain, ptSub, ptDivisor, ptToolBar, ptCustom, ptOffice11, ptSubWithHeader };
enum class TnvcxComponentSize { csSmall, csNormal, csLarge };

/// How something that can be clicked is drawn at the moment.
enum class TnvButtonState { nvbsNormal, nvbsHot, nvbsPressed, nvbsDisabled };

/// `ComponentSize` and `Templatable`: kept for the host's form templates, of no effect on the control.
class TComponentFlags {
public:
    TnvcxComponentSize ComponentSize() const { return FComponentSize; }
    void SetComponentSize(TnvcxComponentSize size) { FComponentSize = size; }
    bool Templatable() const { return FTemplatable; }
    void SetTemplatable(bool templatable) { FTemplatable = templatable; }

private:
    TnvcxComponentSize FComponentSize = TnvcxComponentSize::csSmall;
    bool FTemplatable = false;
};

} // namespace korvale
