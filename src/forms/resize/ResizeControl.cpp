#include "forms/resize/ResizeControl.h"

#include "common/DeploymentSettings.h"
#include "controls/base/Anchors.h"
#include "controls/editors/EditFrame.h"
#include "controls/grids/Grid.h"
#include "controls/panels/Panel.h"
#include "platform/Owner.h"

#include <QGridLayout>
#include <QScopedValueRollback>

namespace korvale {

namespace {

int Scaled(int length, double factor)
{
    return static_cast<int>(length * factor);
}

QList<QWidget*> ChildControls(const QWidget& parent)
{
    QList<QWidget*> controls = parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget* control) { return control->isWindow(); });
    return controls;
}

bool Arranges(const QLayout* layout, const QWidget& control)
{
    for (int index = 0; layout && index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->widget() == &control || Arranges(item->layout(), control))
            return true;
    }
    return false;
}

bool IsAligned(const QWidget& control)
{
    return control.parentWidget() && Arranges(control.parentWidget()->layout(), control);
}

QMargins ParentPadding(const QWidget& control)
{
    const QLayout* layout = control.isWindow() ? nullptr : control.parentWidget()->layout();
    return layout ? layout->contentsMargins() : QMargins();
}

void SetParentPadding(const QWidget& control, const QMargins& padding)
{
    if (QLayout* layout = control.isWindow() ? nullptr : control.parentWidget()->layout()) {
        layout->setContentsMargins(padding);
        layout->activate();
    }
}

/// Puts a panel in the control's place, whose padding can then shape the control.
void WrapInPanel(QWidget& control)
{
    auto* panel = new TnvcxPanel(control.parentWidget());
    // Where the parent stands in for the control's owner, the form owns both, and the panel beneath owns neither.
    SetOwner(panel, OwnerOf(&control) == control.parent() ? control.window() : OwnerOf(&control));
    panel->Transparent = true;
    panel->SetBorderStyle(TBorderStyle::bsNone);
    panel->setGeometry(control.geometry());
    panel->stackUnder(&control);
    SetAnchors(*panel, AnchorsOf(control));

    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins({});
    control.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(&control);
    panel->show();
}

void ScaleSize(QWidget& control, double percentW, double percentH)
{
    const int width = Scaled(control.width(), percentW);
    const int height = Scaled(control.height(), percentH);
    if (IsAligned(control)) {
        if (control.minimumWidth() == control.maximumWidth())
            control.setFixedWidth(width);
        if (control.minimumHeight() == control.maximumHeight())
            control.setFixedHeight(height);
    } else if (!(AnchorsOf(control) & (Qt::LeftEdge | Qt::RightEdge))) {
        control.resize(width, height);
    }
}

void ScaleColumns(const TnvcxGrid& grid, double factor)
{
    if (factor == 0 || factor == 1)
        return;
    for (TCustomGridView* view : grid.Views()) {
        if (!dynamic_cast<TnvcxGridDBTableView*>(view))
            continue;
        for (TGridColumn* column : view->DataController().Columns())
            column->SetWidth(Scaled(column->Width(), factor) - 1);
    }
}

} // namespace

TResizeControl::TResizeControl(QObject* owner)
    : TResizeControl(owner, DeploymentSetting(TDeploymentSetting::dsProportionalResize) == u'1')
{
}

TResizeControl::TResizeControl(QObject* owner, bool isEnabled)
    : QObject(owner)
    , FIsEnabled(isEnabled && qobject_cast<QWidget*>(owner))
    , FControl(qobject_cast<QWidget*>(owner))
{
}

void TResizeControl::IgnoreControlsAdd(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls)
        FIgnoreComponents.append(control);
}

bool TResizeControl::IsIgnored(const QWidget* control) const
{
    return control && FIgnoreComponents.contains(control);
}

void TResizeControl::AspectControlsAdd(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls)
        FAspectComponents.append(control);
}

QSize TResizeControl::Measure(bool withPadding) const
{
    return withPadding || FAlignsWithMargins ? FControl->size().grownBy(ParentPadding(*FControl)) : FControl->size();
}

double TResizeControl::Ratio() const
{
    return FAspectRatioRec.x() == 0 ? 0 : double(FAspectRatioRec.y()) / FAspectRatioRec.x();
}

void TResizeControl::StoreAspect()
{
    const QSize size = Measure(false);
    const QSize padded = Measure(true);
    FAspectRatioRec = {size.width(), size.height()};
    FAspectRatioRecLast = {padded.width(), padded.height()};
    FIsSaved = true;
}

void TResizeControl::StoreAspects(bool force)
{
    if (!IsEnabled() || (FIsSaved && !force))
        return;
    StoreAspect();
    for (QPointer<QObject>& entry : FAspectComponents) {
        if (auto* control = qobject_cast<QWidget*>(entry)) {
            if (!IsAligned(*control) && AnchorsOf(*control) == AllAnchors)
                WrapInPanel(*control);
            entry = new TResizeControl(control, true);
        }
        if (auto* resizer = qobject_cast<TResizeControl*>(entry))
            resizer->StoreAspect();
    }
}

void TResizeControl::ComputeChange()
{
    const QSize size = Measure(false);
    const auto factor = [](int length, int last) { return last == 0 ? 1 : double(length) / last; };
    FChangeRec = {factor(size.width(), FAspectRatioRecLast.x()), factor(size.height(), FAspectRatioRecLast.y()), {}};
    FAspectRatioRecLast = {size.width(), size.height()};

    const int heightForWidth = static_cast<int>(Ratio() * size.width());
    const int widthForHeight = static_cast<int>(size.height() / Ratio());
    if (const int spare = size.width() - widthForHeight; size.height() < heightForWidth)
        FChangeRec.Data += QMargins(spare / 2, 0, spare - spare / 2, 0);
    if (const int spare = size.height() - heightForWidth; size.width() < widthForHeight)
        FChangeRec.Data += QMargins(0, spare / 2, 0, spare - spare / 2);
}

void TResizeControl::ResizeControl()
{
    if (!IsEnabled() || Ratio() == 0 || IsIgnored(FControl))
        return;
    ComputeChange();
    ScaleChildren(*FControl);
}

void TResizeControl::ScaleChildren(const QWidget& parent) const
{
    for (QWidget* control : ChildControls(parent)) {
        if (IsIgnored(control))
            continue;
        ScaleSize(*control, FChangeRec.PercentW, FChangeRec.PercentH);
        // Grids and editors arrange their inner parts themselves.
        if (const auto* grid = qobject_cast<TnvcxGrid*>(control))
            ScaleColumns(*grid, FChangeRec.PercentW);
        else if (!qobject_cast<TEditFrame*>(control))
            ScaleChildren(*control);
    }
}

void TResizeControl::AdjustControls()
{
    if (!IsEnabled())
        return;
    for (const auto entries = FAspectComponents; QObject * entry : entries) {
        if (auto* resizer = qobject_cast<TResizeControl*>(entry))
            resizer->AdjustAspect();
    }
}

void TResizeControl::AdjustAspect()
{
    if (FIsAdjusting || !FIsSaved || Ratio() == 0)
        return;
    const QScopedValueRollback adjusting(FIsAdjusting, true);
    FAlignsWithMargins = true;
    if (Measure(false).height() == 0)
        return;
    ComputeChange();
    SetParentPadding(*FControl, FChangeRec.Data);
}

void TResizeControl::RestoreGridColumns(QWidget* control, int depth)
{
    if (!FIsSaved)
        return;
    if (depth == 0) {
        control = control ? control : FControl;
        FChangeRec = {};
        if (FAspectRatioRec.x() != 0 && FAspectRatioRec.y() != 0) {
            FChangeRec.PercentW = double(Measure(false).width()) / FAspectRatioRec.x();
            FChangeRec.PercentH = double(Measure(false).height()) / FAspectRatioRec.y();
        }
    }
    if (!control || FChangeRec.PercentW == 0)
        return;
    for (QWidget* child : ChildControls(*control)) {
        if (const auto* grid = qobject_cast<TnvcxGrid*>(child))
            ScaleColumns(*grid, 1 / FChangeRec.PercentW);
        else
            RestoreGridColumns(child, depth + 1);
    }
}

} // namespace korvale
