// Where the form is shown, and how large.

#include "forms/form/MainModalForm.h"

#include "controls/base/Painting.h"
#include "forms/form/CaptionBar.h"
#include "forms/form/ControlScale.h"
#include "forms/organiser/FactoriesComponentList.h"
#include "forms/organiser/MDIMainForm.h"
#include "forms/organiser/PageControlForms.h"
#include "forms/organiser/ScrollBox.h"
#include "forms/resize/ResizeControl.h"
#include "platform/Exception.h"
#include "platform/Owner.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace korvale {

namespace {

/// What fmrScale leaves for the caption bar and the border.
constexpr int UnscaledHeight = 50;

} // namespace

// A form inside a scroll box is a child of the box's canvas. The box is reported in the canvas's
// place, so callers see the control they put the form into.
QWidget* TMainModalForm::Parent() const
{
    if (isWindow() || IsMDIChild())
        return nullptr;
    TScrollBox* box = TScrollBox::OfCanvas(parentWidget());
    return box ? box : parentWidget();
}

TnvcxTabSheet* TMainModalForm::TabSheet() const
{
    // Only a sheet owned by this form counts. A form that sits on somebody else's sheet gets null
    // here, so SetParent leaves that sheet alone.
    const auto* box = qobject_cast<TScrollBox*>(Parent());
    auto* sheet = qobject_cast<TnvcxTabSheet*>(box ? box->parentWidget() : nullptr);
    return sheet && OwnerOf(sheet) == this ? sheet : nullptr;
}

QMdiSubWindow* TMainModalForm::SubWindow() const
{
    return isWindow() ? nullptr : qobject_cast<QMdiSubWindow*>(parentWidget());
}

void TMainModalForm::SetParent(QWidget* parent)
{
    // Parent() is null for an MDI child too, so without the second test SetParent(nullptr) could
    // not turn such a child into a window.
    if (parent == Parent() && !IsMDIChild())
        return;
    // Looked up before the move, because afterwards Parent() no longer leads to the sheet.
    TnvcxTabSheet* sheet = TabSheet();
    if (sheet) {
        FPlacement->SetAlignClient(false);
        pCaption->ShowSizeButtons(true);
    }
    MoveInto(TScrollBox::ClientOf(parent));
    // Only now is the form outside the sheet, which is about to be hidden and deleted with all its
    // children.
    if (sheet)
        FreeTab(*sheet);
    if (TFactoriesComponentList* list = FormsList())
        list->FactoryParentCheck(*this);
}

void TMainModalForm::MoveInto(QWidget* container)
{
    // While this is set, setVisible passes Qt's own hiding and showing straight on. FIsVisible
    // thus keeps its value through the move, and ShowWidget restores it at the end.
    const QScopedValueRollback moving(FIsMoving, true);
    FPlacement->Relocate([&] {
        LeaveSubWindow();
        // An MDI area gets the form wrapped in a new sub-window, another widget takes it as a
        // plain child, and null makes it a frameless window.
        if (auto* area = qobject_cast<QMdiArea*>(container)) {
            auto* subWindow = new QMdiSubWindow(nullptr, Qt::FramelessWindowHint);
            setParent(subWindow, Qt::Widget);
            subWindow->setWidget(this);
            area->addSubWindow(subWindow, Qt::FramelessWindowHint);
        } else {
            setParent(container, container ? Qt::Widget : Qt::Dialog | Qt::FramelessWindowHint);
        }
    });
    ShowWidget(FIsVisible);
}

void TMainModalForm::ShowWidget(bool visible)
{
    // The sub-window has a visibility of its own, which must follow the form's. It is held by a
    // QPointer since showing runs event handlers, and these may delete it.
    const QPointer<QWidget> subWindow = SubWindow();
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the form's own showing has already finished its creation.
    QDialog::setVisible(visible);
    if (subWindow)
        subWindow->setVisible(visible);
}

void TMainModalForm::FreeTab(TnvcxTabSheet& sheet)
{
    const TFactoriesComponentList::TBusy busy(FormsList());
    // Read first, as the sheet is detached from its page control below.
    auto* pages = qobject_cast<TnvcxPageControlForms*>(sheet.PageControl());
    sheet.hide();
    sheet.SetPageControl(nullptr);
    sheet.deleteLater();
    if (pages && !(FormsList() && FormsList()->IsDesktopShown()))
        pages->UpdateVisibility();
}

void TMainModalForm::SetMDIChild(bool isChild)
{
    TMDIMainForm* main = MDIMainForm();
    // MDIMainForm() gives null when there is no MDI main form.
    if (!main || isChild == IsMDIChild())
        return;
    MoveInto(isChild ? &main->ClientArea() : nullptr);
    if (!isChild)
        return;
    // The signal also reports changes such as maximizing. If the active flag is set both before
    // and after, neither method is called.
    const auto followActivation = [this](Qt::WindowStates before, Qt::WindowStates after) {
        if (after.testFlag(Qt::WindowActive) != before.testFlag(Qt::WindowActive))
            after.testFlag(Qt::WindowActive) ? Activate() : Deactivate();
    };
    // FPlacement is the receiver so that LeaveSubWindow can cut this connection by naming it.
    connect(SubWindow(), &QMdiSubWindow::windowStateChanged, FPlacement,
        GuardedSlot<Qt::WindowStates, Qt::WindowStates>(followActivation));
}

void TMainModalForm::LeaveSubWindow()
{
    QMdiSubWindow* subWindow = SubWindow();
    if (!subWindow)
        return;
    // Disconnected first, so that hiding does not run Deactivate. The form is then taken out, or
    // it would be deleted with the sub-window as its child.
    subWindow->disconnect(FPlacement);
    subWindow->hide();
    subWindow->setWidget(nullptr);
    subWindow->deleteLater();
}

void TMainModalForm::BringToFront()
{
    if (QMdiSubWindow* subWindow = SubWindow())
        subWindow->mdiArea()->setActiveSubWindow(subWindow);
    else
        raise();
    if (isWindow())
        activateWindow();
}

void TMainModalForm::resizeEvent(QResizeEvent*)
{
    Resize();
}

void TMainModalForm::Resize()
{
    // The contents adapt only once their original sizes are saved. The caption bar is laid out
    // regardless.
    const bool isMinimized = FPlacement->WindowState() == TWindowState::wsMinimized;
    if (FResizeAspect->IsSaved() && !FResizeAspect->Suspended() && !isMinimized)
        ResizeContents();
    LayoutCaption();
}

void TMainModalForm::ResizeContents()
{
    using enum TFormsResize;
    const TFormsResize type = Params().ResizeType();
    if (type == fmrScale && height() > UnscaledHeight) {
        // Scaling may resize the form again; Resize then finds it suspended and does not come back
        // here.
        FResizeAspect->SetSuspended(true);
        const auto resume = qScopeGuard([this] { FResizeAspect->SetSuspended(false); });
        // Each step scales from the previous height, the first from the stored one. With 300
        // stored, a height of 450 scales by 400/300, and a later 650 by 600/400.
        const int before = std::exchange(FScaledHeight, height() - UnscaledHeight);
        ScaleControls(*nvMainPanel, FScaledHeight, before > 0 ? before : FResizeAspect->AspectRatio().y());
    }
    // fmrPropAndAspect takes both steps, this one first.
    if (type == fmrProportional || type == fmrPropAndAspect)
        FResizeAspect->ResizeControl();
    if (type == fmrAspect || type == fmrPropAndAspect)
        FResizeAspect->AdjustControls();
}

void TMainModalForm::ScaleBy(int numerator, int denominator)
{
    if (numerator <= 0 || denominator <= 0)
        throw EArgumentException(u"Cannot scale a form by %1 to %2"_s.arg(numerator).arg(denominator));
    // The earlier state is put back rather than false, as the caller may have suspended resizing
    // itself.
    const bool wasSuspended = FResizeAspect->Suspended();
    FResizeAspect->SetSuspended(true);
    const auto resume = qScopeGuard([&] { FResizeAspect->SetSuspended(wasSuspended); });
    ScaleControls(*nvMainPanel, numerator, denominator);
    // By 3/2, bounds of 400 x 300 become 600 x 450 with the same top left corner. A resize that
    // arrives during this call does not scale the controls a second time.
    QRect bounds = FPlacement->NormalBounds();
    bounds.setSize({MulDiv(bounds.width(), numerator, denominator), MulDiv(bounds.height(), numerator, denominator)});
    FPlacement->SetNormalBounds(bounds);
}

} // namespace korvale
