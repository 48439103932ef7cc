#include "forms/organiser/FactoriesComponentList.h"

#include "controls/base/MainForm.h"
#include "forms/organiser/FormKinds.h"
#include "platform/HostProgram.h"

#include <QScopeGuard>

namespace korvale {

namespace {

constexpr size_t MiB = size_t{1024} * 1024;

QList<const TFormClass*>& AdditionalFormClasses()
{
    static QList<const TFormClass*> classes;
    return classes;
}

/// The user's clicks wait, since they could start anything in the middle of the closing.
void ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

TFactoriesComponentList::TBusy::TBusy(TFactoriesComponentList* list)
    : FList(list)
{
    if (list)
        ++list->FIsWorkingCount;
}

TFactoriesComponentList::TBusy::~TBusy()
{
    if (FList)
        --FList->FIsWorkingCount;
}

TFactoriesComponentList::~TFactoriesComponentList()
{
    Guarded([this] { ShowHideDesktop(true); });
    ++FIsWorkingCount;
    for (const QPointer<TMainModalForm>& form : FCustomForms + FAdditionalForms) {
        if (form && HasKeepableOwner(*form))
            delete form.data();
    }
}

int TFactoriesComponentList::Add(QObject* component)
{
    auto* form = qobject_cast<TMainModalForm*>(component);
    if (!form || form->IsDestroying())
        return -1;
    Insert(std::numeric_limits<int>::max(), *form);
    if (!form->Visible())
        FHiddenForms << form;
    return IndexOf(form);
}

void TFactoriesComponentList::Insert(int index, TMainModalForm& form)
{
    Extract(&form);
    ClearNIL();
    const auto insertInto = [&](TFormRefs& forms) {
        forms.insert(std::clamp<qsizetype>(index, 0, forms.size()), &form);
    };
    const bool isManaged = IsManagedForm(&form);
    if (isManaged)
        insertInto(FForms);
    if (ISAdditionalFormClass(&form))
        insertInto(FAdditionalForms);
    else if (!isManaged)
        insertInto(FCustomForms);
}

void TFactoriesComponentList::Extract(const TMainModalForm* form)
{
    for (TFormRefs* forms : {&FForms, &FCustomForms, &FAdditionalForms, &FClosedForms, &FHiddenForms})
        forms->removeAll(form);
}

void TFactoriesComponentList::Remove(TMainModalForm& form)
{
    form.Params().ForceVariable(TParamTyp::epAddToFactory, false);
    Extract(&form);
}

void TFactoriesComponentList::ClearNIL()
{
    Extract(nullptr);
    FDeactivatedForms.removeAll(nullptr);
}

void TFactoriesComponentList::AddAdditionalFormClass(const TFormClass* formClass)
{
    if (formClass && !AdditionalFormClasses().contains(formClass))
        AdditionalFormClasses() << formClass;
}

bool TFactoriesComponentList::ISAdditionalFormClass(const QObject* form)
{
    return std::ranges::any_of(
        AdditionalFormClasses(), [form](const TFormClass* formClass) { return formClass->IsInstance(form); });
}

TMainModalForm* TFactoriesComponentList::LastSelectable(qsizetype end, bool managedOnly) const
{
    while (--end >= 0) {
        if (IsSelectableForm(FForms[end], managedOnly))
            return FForms[end];
    }
    return nullptr;
}

TMainModalForm* TFactoriesComponentList::LastActiveForm()
{
    ClearNIL();
    return LastSelectable(Count(), false);
}

TMainModalForm* TFactoriesComponentList::LastActiveMDIForm()
{
    ClearNIL();
    return LastSelectable(Count(), true);
}

TMainModalForm* TFactoriesComponentList::PreviousActiveForm()
{
    ClearNIL();
    return LastSelectable(Count() - 1, false);
}

void TFactoriesComponentList::GetParentForms(TFormRefs& forms) const
{
    for (const QPointer<TMainModalForm>& form : FForms + FAdditionalForms + FCustomForms) {
        forms.removeAll(form);
        if (IsSelectableForm(form, false) && !form->IsModal() && form->Params().Add2Factories() && form != MainForm())
            forms << form;
    }
}

void TFactoriesComponentList::EnableDisableForms(bool enable) const
{
    TFormRefs forms;
    GetParentForms(forms);
    for (const QPointer<TMainModalForm>& form : std::as_const(forms)) {
        if (form)
            form->setEnabled(enable);
    }
}

bool TFactoriesComponentList::IsModalFormOpen(const TMainModalForm* except) const
{
    return std::ranges::any_of(FForms + FAdditionalForms + FCustomForms,
        [except](const TMainModalForm* form) { return form && form != except && form->IsModal(); });
}

void TFactoriesComponentList::SetWorkingSet(bool isRaised)
{
    if (MainForm() && MainForm()->isVisible())
        SetWorkingSetLimits(128 * MiB, (isRaised ? 512 : 256) * MiB);
}

void TFactoriesComponentList::CloseAll(TMainModalForm* except)
{
    if (Working() || IsModalFormOpen(except))
        return;
    ShowHideDesktop(true);
    const TBusy busy(this);
    const auto finish = qScopeGuard([this] {
        ClearNIL();
        SetWorkingSet(false);
    });
    const QPointer<TMainModalForm> spared = except;
    if (except)
        Insert(0, *except);
    ExtractForeignForms(except);
    CloseManagedForms(except);
    if (TMainModalForm* remaining = LastActiveMDIForm())
        ActivateForm(remaining, true);
    else
        FreeUnmanagedForms(spared);
}

void TFactoriesComponentList::ExtractForeignForms(const TMainModalForm* except)
{
    for (const QPointer<TMainModalForm>& form : FForms + FHiddenForms + FAdditionalForms + FCustomForms) {
        if (form && form != except && !form->IsDestroying() && !HasKeepableOwner(*form))
            Extract(form);
    }
}

void TFactoriesComponentList::CloseManagedForms(TMainModalForm* except)
{
    TFormRefs latestFirst(FForms.rbegin(), FForms.rend());
    latestFirst.removeAll(except);
    for (const QPointer<TMainModalForm>& form : std::as_const(latestFirst)) {
        if (!IsSelectableForm(form, false))
            continue;
        // The user should see the form that asks whether to save.
        ActivateForm(form, true);
        CloseAndFreeForm(form, false);
    }
}

void TFactoriesComponentList::FreeUnmanagedForms(const TMainModalForm* except)
{
    ProcessMessages();
    FHiddenForms.clear();
    for (const QPointer<TMainModalForm>& form : FAdditionalForms + FCustomForms) {
        if (form && form != except && !form->IsModal() && HasKeepableOwner(*form))
            form->Free();
    }
}

bool CloseAndFreeForm(TMainModalForm* closing, bool processMessages)
{
    const QPointer<TMainModalForm> form = closing;
    if (!form || form->IsFreed())
        return true;
    const TFactoriesComponentList* list = form->FormsList();
    const auto isClosed = [&] {
        return form->IsDestroying() || (list ? list->ClosedForms().contains(form) : !form->Visible());
    };
    if (!isClosed())
        form->Close();
    if (form && !form->IsModal() && isClosed() && !TFactoriesComponentList::ISAdditionalFormClass(form))
        form->Free();
    if (processMessages)
        ProcessMessages();
    return !form || form->IsFreed();
}

} // namespace korvale
