// What the organiser does as a form goes through its life.

#include "forms/organiser/FactoriesComponentList.h"

#include "forms/organiser/FormKinds.h"
#include "forms/organiser/PageControlForms.h"

#include <QTabBar>

namespace korvale {

namespace {

void AppendOnce(TFormRefs& forms, TMainModalForm& form)
{
    forms.removeAll(&form);
    forms << &form;
}

} // namespace

void TFactoriesComponentList::Creation(TMainModalForm& form)
{
    ShowHideDesktop(true);
    if (IsManagedForm(&form))
        SetWorkingSet(true);
    Add(&form);
}

void TFactoriesComponentList::Destruction(TMainModalForm& form)
{
    Extract(&form);
    if (!Working())
        SetWorkingSet(false);
    if (FActivatiedForm != &form)
        return;
    // It was deleted without being hidden, perhaps with the whole workspace, so the next form has to wait.
    FActivatiedForm = nullptr;
    const auto activateNext = [this] {
        if (!FActivatiedForm)
            Activate(LastActiveForm(), true);
    };
    QMetaObject::invokeMethod(this, GuardedSlot(activateNext), Qt::QueuedConnection);
}

void TFactoriesComponentList::VisibleChanging(TMainModalForm& form)
{
    if (form.Visible())
        return;
    FClosedForms.removeAll(&form);
    if (!form.Parent())
        ChangeParent4Form(form);
}

void TFactoriesComponentList::Showing(TMainModalForm& form)
{
    if (!IsEmbeddedForm(&form))
        return;
    ShowHideDesktop(true);
    // A form that has been activated since it was shown needs nothing more, and may have made way for another.
    if (FHiddenForms.removeAll(&form) > 0)
        ActivateForm(&form, true);
}

void TFactoriesComponentList::ShowingModal(TMainModalForm& form)
{
    if (form.Params().ShowModal() && FActivatiedForm && FActivatiedForm != &form)
        ModalFormStartedFrom(*FActivatiedForm);
}

void TFactoriesComponentList::BeforeActivate(TMainModalForm& activating)
{
    const QPointer<TMainModalForm> form = &activating;
    Deactivate(form);
    if (!form || !form->Visible())
        return;
    if (IsEmbeddedForm(form))
        FActivatiedForm = form;
    form->RepaintCaption(true);
}

void TFactoriesComponentList::Activation(TMainModalForm& form)
{
    FDeactivatedForms.removeAll(&form);
    Add(&form);
}

void TFactoriesComponentList::Deactivate(const TMainModalForm* current)
{
    if (IsEmbeddedForm(current) && FActivatiedForm != current)
        DeactivateForm(FActivatiedForm);
}

void TFactoriesComponentList::DeactivateForm(TMainModalForm* form)
{
    if (!form)
        return;
    // Should its deactivation activate yet another form, this one is not deactivated twice.
    if (FActivatiedForm == form)
        FActivatiedForm = nullptr;
    form->Deactivate();
}

void TFactoriesComponentList::Deactivation(TMainModalForm& form)
{
    if (FActivatiedForm == &form)
        FActivatiedForm = nullptr;
    form.RepaintCaption(false);
    AppendOnce(FDeactivatedForms, form);
}

void TFactoriesComponentList::Hiding(TMainModalForm& hiding)
{
    const QPointer<TMainModalForm> form = &hiding;
    if (!form->IsFreed())
        AppendOnce(FHiddenForms, hiding);
    if (!IsEmbeddedForm(form))
        return;
    HideTab(*form);
    if (FActivatiedForm == form)
        DeactivateForm(form);
    if (!Working() && !FIsDesktopShown)
        ActivateForm(LastActiveForm(), true);
}

void TFactoriesComponentList::Closure(TMainModalForm& form, TCloseAction)
{
    AppendOnce(FClosedForms, form);
    if (form.IsModal() && FActivatiedForm)
        FActivatiedForm->RepaintCaption(true);
}

void TFactoriesComponentList::HideTab(const TMainModalForm& form)
{
    TnvcxTabSheet* sheet = form.TabSheet();
    auto* pages = qobject_cast<TnvcxPageControlForms*>(sheet ? sheet->PageControl() : nullptr);
    if (!pages)
        return;
    const TBusy busy(this);
    // Beside the tab that is to be active next, so that no other page shows in between.
    const TMainModalForm* next = LastActiveForm();
    if (const int place = next ? pages->indexOf(next->TabSheet()) : -1; place >= 0)
        pages->tabBar()->moveTab(pages->indexOf(sheet), place);
    sheet->SetTabVisible(false);
    if (!FIsDesktopShown)
        pages->UpdateVisibility();
}

void TFactoriesComponentList::FormCaptionChanged(const TMainModalForm& form)
{
    if (TnvcxTabSheet* sheet = form.TabSheet())
        sheet->SetCaption(form.Caption());
}

} // namespace korvale
