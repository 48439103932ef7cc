// Bringing a form to the front.

#include "forms/organiser/FactoriesComponentList.h"

#include "common/settings/ParamRead.h"
#include "controls/base/MainForm.h"
#include "controls/helpers/ParentForms.h"
#include "forms/host/FormsHost.h"
#include "forms/lib/SVComp.h"
#include "forms/organiser/FormKinds.h"
#include "forms/organiser/MDIMainForm.h"
#include "forms/organiser/PageControlForms.h"
#include "forms/organiser/ScrollBox.h"

#include <QLayout>
#include <QScopeGuard>

namespace korvale {

namespace {

using enum TWindowState;

// Without a main form there is nobody to send the exchange to, and the call does nothing.
void HideToolbar()
{
    if (!MainForm())
        return;
    TnvDataExchg data;
    data.SetVariable(TExchgType::ceShowHideToolbar, false);
    data.SendAll(MainForm());
}

void ShowTab(const TMainModalForm& form, TnvcxTabSheet& sheet)
{
    // Choosing a page makes the tab control run its Change, which returns while the list is
    // working, so the guard keeps this call from starting a second activation.
    const TFactoriesComponentList::TBusy busy(form.FormsList());
    auto* pages = qobject_cast<TnvcxPageControlForms*>(sheet.PageControl());
    if (!pages)
        return;
    // A hidden form hides its tab and does not become the active page. UpdateVisibility comes
    // after this because it counts the tabs that are visible by then.
    sheet.SetTabVisible(form.Visible());
    if (form.Visible())
        pages->SetActivePage(&sheet);
    pages->UpdateVisibility();
    pages->raise();
}

/// Automatic tests compare pictures of the preview, which so needs the same size everywhere.
void PlaceReportPreview(TMainModalForm& form)
{
    if (!IsAutotestParam() || !form.Parent() || ClassNameOf(form) != u"TfrPreviewForm")
        return;
    form.Placement().SetWindowState(wsNormal);
    form.Placement().SetNormalBounds({0, 0, 1024, form.Parent()->height()});
}

void Raise(TMainModalForm& form)
{
    if (form.Placement().WindowState() == wsMinimized)
        form.Placement().Restore();
    // A background form in a managed parent is lowered instead of raised, so activating it does
    // not cover the other forms.
    if (form.Parent() && form.Params().BackgroundForm() && form.FormsList())
        form.FormsList()->SendBackgroundToBack();
    else
        form.BringToFront();
    // Scrolling in the middle of a click would pull the clicked control from under the mouse.
    auto* box = qobject_cast<TScrollBox*>(TFactoriesComponentList::GetFactoryParent(form));
    if (box && QGuiApplication::mouseButtons() == Qt::NoButton)
        box->ScrollInView(form);
}

} // namespace

// Messages, the desktop switch and focus changes can all run code that deletes the form, so the
// form is held by a guarded pointer and tested again after such steps. With an MDI main form only
// the toolbar is hidden.
void ActivateForm(TMainModalForm* activating, bool focus)
{
    const QPointer<TMainModalForm> form = activating;
    const auto isAlive = [&] { return form && !form->IsDestroying(); };
    HideToolbar();
    if (MDIMainForm() || !isAlive())
        return;
    TFactoriesComponentList* list = form->FormsList();
    if (list && form->Visible() && list->ISFactoryParent(form->Parent()))
        list->ShowHideDesktop(true);
    if (!isAlive())
        return;

    PlaceReportPreview(*form);
    form->layout()->activate();
    if (TnvcxTabSheet* sheet = form->TabSheet())
        ShowTab(*form, *sheet);
    else if (form->Visible())
        Raise(*form);

    if (!focus || !isAlive() || !form->Visible() || !IsEmbeddedForm(form))
        return;
    // The form takes the focus itself only when Focus reports failure for its remembered control.
    if (!TnvSVComp::Focus(form->FocusOnActivate(), true) && form->isEnabled())
        form->SetFocus();
    if (list && isAlive())
        list->EnsureActivated(*form);
}

// BeforeActivate records the activated form, so one that was activated by receiving the focus is
// not activated a second time.
void TFactoriesComponentList::EnsureActivated(TMainModalForm& form)
{
    if (FActivatiedForm != &form)
        form.Activate();
}

bool TFactoriesComponentList::Activate(TMainModalForm* activating, bool focusForm)
{
    const QPointer<TMainModalForm> form = activating;
    if (!form || MDIMainForm() || Working())
        return false;
    // A minimized form goes on even if it is the activated one, since Raise still has to restore
    // it.
    if (form == FActivatiedForm && form->Placement().WindowState() != wsMinimized)
        return false;
    if (!IsEmbeddedForm(form)) {
        form->Parent() ? HideToolbar() : ActivateForm(form, focusForm);
        return true;
    }
    // A hidden form cannot take the place of the activated one.
    if (form->Visible())
        Deactivate(form);
    ActivateForm(form, focusForm);
    // ActivateForm returns before its own EnsureActivated when `focusForm` is false, so the
    // activation is made sure of here.
    if (form && !form->IsDestroying())
        EnsureActivated(*form);
    FormsDesktop()->SetFormsInFront(true);
    return true;
}

// Takes the first selectable form other than the last active one. With A, B, C in the list and C
// last active, the forward search finds A; the backward search runs over C, B, A and finds B.
TMainModalForm* TFactoriesComponentList::SelectNextForm(bool backward)
{
    const QPointer<TMainModalForm> last = LastActiveForm();
    if (Working() || Count() < 2)
        return nullptr;
    const auto isCandidate = [&](TMainModalForm* form) { return form != last && IsSelectableForm(form, false); };
    TFormRefs order = FForms;
    if (backward)
        std::ranges::reverse(order);
    const auto found = std::ranges::find_if(order, isCandidate);
    if (found == order.end())
        return last;

    const QPointer<TMainModalForm> next = *found;
    // Runs after ActivateForm has changed the order, and puts the form just left at index 0, where
    // a further backward search reaches it last.
    const auto sendLastToFront = qScopeGuard([&] {
        if (backward && last && !last->IsDestroying())
            Insert(0, *last);
    });
    if (last->Parent())
        DeactivateForm(last);
    // ActivateForm stops after the toolbar when there is an MDI main form, so an MDI child is
    // raised here.
    if (next && next->IsMDIChild())
        next->BringToFront();
    ActivateForm(next, true);
    return next;
}

void TFactoriesComponentList::SetFocusOnActivate(QWidget* control) const
{
    QWidget* outer = GetOuterControl(control);
    auto* form = qobject_cast<TMainModalForm*>(FindParentForm(outer));
    if (!Working() && form && form->Parent() && outer != form->TabSheet())
        form->SetFocusOnActivate(outer);
}

} // namespace korvale
