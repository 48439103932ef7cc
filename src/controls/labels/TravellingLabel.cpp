#include "controls/labels/TravellingLabel.h"

#include <QEvent>

namespace korvale {

QPoint LabelOrigin(const QRect& control, const QSize& label, const TLabelPlacement& placement)
{
    const int centred = control.y() + (control.height() - label.height()) / 2;
    switch (placement.Position) {
    case TnvcxLabelPosition::lpoAbove:
        return {control.x() + placement.Indent, control.y() - label.height() - placement.Spacing};
    case TnvcxLabelPosition::lpoBelow:
        return {control.x() + placement.Indent, control.y() + control.height() + placement.Spacing};
    case TnvcxLabelPosition::lpoRight:
        return {control.x() + control.width() + placement.Spacing, centred};
    default:
        return {control.x() - label.width() - placement.Spacing, centred};
    }
}

TTravellingLabel::TTravellingLabel(QWidget& control, const TLabelPlacement& placement)
    : FControl(control)
    , FPlacement(placement)
{
    control.installEventFilter(this);
}

TTravellingLabel::~TTravellingLabel()
{
    SetLabel(nullptr);
}

void TTravellingLabel::SetLabel(QWidget* label)
{
    delete std::exchange(FLabel, label).data();
    if (label)
        label->installEventFilter(this);
    Follow();
}

QWidget* TTravellingLabel::Label() const
{
    // Qt holds back the move and resize events of a widget that is not yet shown.
    if (FLabel && FPlacedFor != std::pair(FControl.geometry(), FLabel->size()))
        Reposition();
    return FLabel;
}

void TTravellingLabel::Reposition() const
{
    if (!FLabel)
        return;
    FPlacedFor = {FControl.geometry(), FLabel->size()};
    FLabel->move(LabelOrigin(FControl.geometry(), FLabel->size(), FPlacement));
}

void TTravellingLabel::SetWanted(bool wanted)
{
    FIsWanted = wanted;
    FollowVisibility();
}

void TTravellingLabel::Follow()
{
    if (!FLabel)
        return;
    if (FLabel->parentWidget() != FControl.parentWidget()) {
        FLabel->setParent(FControl.parentWidget());
        if (FLabel->parentWidget())
            FLabel->lower();
    }
    FLabel->setDisabled(!FControl.isEnabled());
    FLabel->setLayoutDirection(FControl.layoutDirection());
    Reposition();
    FollowVisibility();
}

void TTravellingLabel::FollowVisibility()
{
    if (!FLabel)
        return;
    // A control that is hidden without having been told so will appear with a parent that is not yet shown.
    const bool appearsWithParent = !FControl.testAttribute(Qt::WA_WState_ExplicitShowHide) && FLabel->parentWidget()
        && !FLabel->parentWidget()->isVisible();
    FLabel->setVisible(FIsWanted && FLabel->parentWidget() && (!FControl.isHidden() || appearsWithParent));
}

bool TTravellingLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || (watched == &FControl && event->type() == QEvent::Move))
        Reposition();
    if (watched != &FControl)
        return false;

    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        Follow();
        break;
    default:
        break;
    }
    return false;
}

} // namespace korvale
