// Moving forms into the workspace, between workspaces, and out of sight.

#include "forms/organiser/FactoriesComponentList.h"

#include "common/settings/ParamRead.h"
#include "common/ui/UserInterface.h"
#include "controls/base/MainForm.h"
#include "controls/panels/Panel.h"
#include "forms/form/CaptionBar.h"
#include "forms/organiser/FormKinds.h"
#include "forms/organiser/MDIMainForm.h"
#include "forms/organiser/PageControlForms.h"
#include "forms/organiser/ScrollBox.h"
#include "forms/resize/ResizeControl.h"

#include <QScopeGuard>
#include <QVBoxLayout>

namespace korvale {

namespace {

using enum TWindowState;

/// The next control on the way out of a form's surroundings; null once a form or a window has been reached.
QWidget* Outward(const QWidget& control)
{
    // A window can have a parent widget without lying inside it, so the walk ends there.
    QWidget* parent = control.isWindow() ? nullptr : control.parentWidget();
    return qobject_cast<TForm*>(parent) ? nullptr : parent;
}

// Compares classes, not instances: the control's form, or else its window, must be of the main
// form's class or one derived from it. Without a main form the answer is true.
bool IsOnMainForm(const QWidget& control)
{
    const QWidget* form = GetOwnerForm(const_cast<QWidget*>(&control));
    return !MainForm() || MainForm()->metaObject()->cast(form ? form : control.window());
}

void PutOnTab(TMainModalForm& form, TnvcxPageControlForms& pages)
{
    TnvcxTabSheet* sheet = form.TabSheet();
    if (!sheet) {
        // The form owns its sheet, which is how TnvcxPageControlForms::FormOf gets from a page
        // back to its form.
        sheet = new TnvcxTabSheet(&form);
        sheet->SetCaption(form.Caption());
        auto* box = new TScrollBox;
        auto* fill = new QVBoxLayout(sheet);
        fill->setContentsMargins({});
        fill->addWidget(box);
        sheet->SetPageControl(&pages);
        form.SetParent(box);
    } else if (auto* former = qobject_cast<TnvcxPageControlForms*>(sheet->PageControl()); former && former != &pages) {
        sheet->SetPageControl(&pages);
        // The former control may have lost its last visible tab and then has to hide.
        former->UpdateVisibility();
    }
    sheet->SetTabVisible(form.Visible());
    pages.UpdateVisibility();
    form.Placement().SetAlignClient(true);
    form.pCaption->ShowSizeButtons(false);
}

// Undoes the hide with which ShowHideDesktop put a tab workspace away. UpdateVisibility shows the
// control only if it still has a visible tab.
void BringBackTabs(TFactoriesComponentList& list)
{
    // The last active form need not be one on a tab.
    if (auto* pages = qobject_cast<TnvcxPageControlForms*>(list.ParentCurrent()))
        pages->UpdateVisibility();
    ActivateForm(list.LastActiveForm(), true);
}

void PutInControl(TMainModalForm& form, QWidget* parent)
{
    form.SetParent(parent);
    form.Placement().SetSizeable(true);
    form.Placement().SetWindowState(IsAutotestParam() ? wsMaximized : wsNormal);
    form.pCaption->ShowSizeButtons(true);
}

} // namespace

// A null `parent` stands for the current workspace. Closed forms stay where they are, which is why
// VisibleChanging takes a form off the closed list before it calls this.
void TFactoriesComponentList::ChangeParent4Form(TMainModalForm& form, QWidget* parent)
{
    const TnvDataExchgParam& params = form.Params();
    if (MDIMainForm() || !IsManagedForm(&form) || FClosedForms.contains(&form) || params.ShowModal() || form.IsModal())
        return;
    // A parent set in the parameters wins over both the argument and the workspace.
    if (params.IsExchg(TParamTyp::epParentSet)) {
        form.SetParent(params.ParentSet());
        return;
    }
    if (!parent)
        parent = ParentCurrent();
    // A form on a tab has the sheet's scroll box as its parent, not the page control, so it passes
    // this test and PutOnTab has to cope with an existing sheet.
    if (parent == form.Parent())
        return;

    {
        const TBusy busy(this);
        // The resizer rests while parent, size and state change one after another. The block ends
        // before AdjustControls, so that it adjusts once, to the final state, and is no longer
        // suspended.
        form.Resizer().SetSuspended(true);
        const auto resume = qScopeGuard([&] { form.Resizer().SetSuspended(false); });
        if (auto* pages = qobject_cast<TnvcxPageControlForms*>(parent))
            PutOnTab(form, *pages);
        else
            PutInControl(form, parent);
    }
    form.Resizer().AdjustControls();
}

// With `showHideDesktop` the selectable forms merely get another parent. Without it, `parent` also
// becomes the workspace if it qualifies, and each form goes through the rules of
// ChangeParent4Form.
void TFactoriesComponentList::ChangeParent4AllForms(QWidget* parent, bool showHideDesktop)
{
    if (IsModalFormOpen() || Working())
        return;
    // Has to precede the busy guard, because ShowHideDesktop does nothing while the list is
    // working.
    if (!showHideDesktop)
        ShowHideDesktop(true);
    const TBusy busy(this);
    const TBusyCursor cursor;
    // Declared after the busy guard, so it runs before that is released, and after the last form
    // has been activated.
    const auto finish = qScopeGuard([this] {
        SendBackgroundToBack();
        if (QWidget* container = Container(); container && !container->isWindow())
            container->raise();
    });
    ClearNIL();
    if (showHideDesktop) {
        MoveSelectableForms(parent);
    } else {
        SetWorkspace(parent);
        // Walks a copy, since moving a form can change the list, and tests each entry, since a
        // form can be deleted on the way.
        for (const QPointer<TMainModalForm>& form : TFormRefs(FForms)) {
            if (form)
                ChangeParent4Form(*form, parent);
        }
    }
    // The member Activate would refuse here, as the list is still busy.
    ActivateForm(LastActiveForm(), true);
}

// Besides the current workspace, the latest one of each kind is remembered, so that
// GetFactoryParent still recognises forms left in the other kind.
void TFactoriesComponentList::SetWorkspace(QWidget* parent)
{
    if (!ISFactoryParent(parent))
        return;
    FParentCurrent.SetWinControl(parent);
    if (qobject_cast<TnvcxPageControlForms*>(parent)) {
        FParentPGC.SetWinControl(parent);
    } else if (auto* box = qobject_cast<TScrollBox*>(parent)) {
        FParentScroll.SetWinControl(box);
        box->SetScrollPosition({});
    }
}

void TFactoriesComponentList::MoveSelectableForms(QWidget* parent)
{
    for (const QPointer<TMainModalForm>& form : TFormRefs(FForms)) {
        if (IsSelectableForm(form, false) && ISFactoryParent(form->Parent()))
            form->SetParent(parent);
    }
}

// Switches the desktop over, or with `onlyHide` does no more than put it away. Without a workspace
// the flag is reset, and nothing else happens.
void TFactoriesComponentList::ShowHideDesktop(bool onlyHide)
{
    if (!ParentCurrent())
        FIsDesktopShown = false;
    if (!ParentCurrent() || Working() || (onlyHide && !FIsDesktopShown) || IsModalFormOpen())
        return;
    const TBusy busy(this);
    // The flag changes before any form is touched, because Hiding and HideTab read it: while the
    // desktop shows, a form that hides must not bring up the next one.
    FIsDesktopShown = !FIsDesktopShown;
    if (FIsDesktopShown)
        DeactivateForm(FActivatiedForm);

    if (auto* box = qobject_cast<TScrollBox*>(ParentCurrent()))
        ToggleDesktop(*box);
    else if (FIsDesktopShown)
        ParentCurrent()->hide();
    else
        BringBackTabs(*this);
}

// To show the desktop, the forms move onto a hidden panel and vanish with it, without being hidden
// one by one. The way back returns them to the box.
void TFactoriesComponentList::ToggleDesktop(TScrollBox& box)
{
    if (FIsDesktopShown) {
        FScrollPosition = box.ScrollPosition();
        FBackGround = new TnvcxPanel(&box.Canvas());
        FBackGround->hide();
        FBackGround->resize(box.Canvas().size());
        MoveSelectableForms(FBackGround);
        box.SetScrollPosition({});
        return;
    }
    // Also the forms that have been hidden or closed meanwhile.
    if (FBackGround) {
        for (TMainModalForm* form : FBackGround->findChildren<TMainModalForm*>(Qt::FindDirectChildrenOnly))
            form->SetParent(&box);
        // Comes after the forms have moved out, since a widget deletes its children along with
        // itself.
        FBackGround->deleteLater();
    }
    SendBackgroundToBack();
    ActivateForm(LastActiveForm(), true);
    // Comes last, because activating a form may scroll to it and would spoil the restored
    // position.
    box.SetScrollPosition(FScrollPosition);
}

// A scroll workspace is its own container; for other kinds it is the parent of the workspace. Null
// if there is no workspace.
QWidget* TFactoriesComponentList::Container() const
{
    QWidget* current = ParentCurrent();
    return !current || current == FParentScroll.WinControl() ? current : current->parentWidget();
}

// Lowers the background forms first and the plain controls after them, so that the controls end up
// beneath every form.
void TFactoriesComponentList::SendBackgroundToBack() const
{
    for (TMainModalForm* form : FForms) {
        if (form && form->Parent() && form->Params().BackgroundForm())
            form->lower();
    }
    const QWidget* client = TScrollBox::ClientOf(Container());
    if (!client)
        return;
    QList<QWidget*> controls = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Each lowered control goes to the very bottom, so starting with the topmost keeps their
    // order: with A beneath B, B is lowered first and A then goes below it.
    std::ranges::reverse(controls);
    for (QWidget* control : std::as_const(controls)) {
        if (control != ParentCurrent() && !control->isWindow() && !qobject_cast<TForm*>(control))
            control->lower();
    }
}

void TFactoriesComponentList::ScaleForms(int percent) const
{
    for (const QPointer<TMainModalForm>& form : TFormRefs(FForms)) {
        if (form)
            form->ScaleBy(percent, 100);
    }
}

// Returns the form's index, or -1 if the form was deleted during the call.
int TFactoriesComponentList::InitializeFormType(TMainModalForm& initialized)
{
    const QPointer<TMainModalForm> form = &initialized;
    if (form->Params().Add2Factories()) {
        if (form->Params().Visible()) {
            // Hiding and showing again takes the form through the organiser's events, where it can
            // get its parent and be activated.
            form->hide();
            form->show();
        }
    } else if (GetFactoryParent(*form)) {
        // Another form takes over before this one leaves the workspace. That may delete this form,
        // hence the test that follows.
        ActivateForm(PreviousActiveForm(), true);
        if (form)
            form->SetParent(nullptr);
    }
    return form ? IndexOf(form) : -1;
}

void TFactoriesComponentList::FactoryParentCheck(TMainModalForm& form) const
{
    // An explicitly given epAddToFactory is left alone; only a form without one that lies outside
    // the workspace is opted out.
    if (!form.IsDestroying() && !form.Params().IsExchg(TParamTyp::epAddToFactory) && !GetFactoryParent(form))
        form.Params().ForceVariable(TParamTyp::epAddToFactory, false);
}

bool TFactoriesComponentList::IsWorkspaceTab(const QWidget* control) const
{
    const auto* sheet = qobject_cast<const TnvcxTabSheet*>(control);
    // The page control is tested for null by itself, or a sheet without one would match a
    // workspace that was never set.
    return sheet && sheet->PageControl() && sheet->PageControl() == FParentPGC.WinControl();
}

// Finds the nearest workspace part around the form: its tab sheet, not the page control, or the
// scroll workspace. Null without a list or outside both.
QWidget* TFactoriesComponentList::GetFactoryParent(const TMainModalForm& form)
{
    const TFactoriesComponentList* list = form.FormsList();
    for (QWidget* control = list ? Outward(form) : nullptr; control; control = Outward(*control)) {
        if (list->IsWorkspaceTab(control) || control == list->FParentScroll.WinControl())
            return control;
    }
    return nullptr;
}

// Broader than GetFactoryParent: it starts with `parent` itself and accepts any page control for
// forms, and any scroll box on the main form.
bool TFactoriesComponentList::ISFactoryParent(const QWidget* parent) const
{
    for (const QWidget* control = parent; control && !qobject_cast<const TForm*>(control);
         control = Outward(*control)) {
        if (control == FParentScroll.WinControl() || qobject_cast<const TnvcxPageControlForms*>(control)
            || (qobject_cast<const TScrollBox*>(control) && IsOnMainForm(*control))) {
            return true;
        }
    }
    return false;
}

} // namespace korvale
