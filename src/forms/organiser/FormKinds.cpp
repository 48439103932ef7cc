/*
 * Sorts forms into kinds by their parameters, class, parent and owner, and changes nothing. The
 * tests for embedded and selectable forms build on IsManagedForm, so a change there shifts both.
 */
#include "forms/organiser/FormKinds.h"

#include "controls/base/MainForm.h"
#include "controls/helpers/ParentForms.h"
#include "forms/host/FormsHost.h"
#include "forms/organiser/FactoriesComponentList.h"
#include "platform/Owner.h"

namespace korvale {

bool IsManagedForm(const TMainModalForm* form)
{
    if (!form)
        return false;
    const TnvDataExchgParam& params = form->Params();
    const bool qualifies =
        params.FlagOf(TParamTyp::epIsFactory) || TFactoriesComponentList::ISAdditionalFormClass(form);
    // Add2Factories can only exclude a form that qualifies by factory or class; ShowModal is
    // enough by itself.
    return (qualifies && params.Add2Factories()) || params.ShowModal();
}

bool IsEmbeddedForm(const TMainModalForm* form)
{
    return form && form->Parent() && !form->IsModal() && IsManagedForm(form);
}

bool IsSelectableForm(TMainModalForm* form, bool managedOnly)
{
    return form && form->Visible() && !form->IsDestroying() && !FindParentForm(form)
        && (!managedOnly || (!form->IsModal() && IsManagedForm(form)));
}

bool HasKeepableOwner(const TMainModalForm& form)
{
    const std::shared_ptr<InvFormsHost> host = FormsHost();
    // The application's main form and the host's are compared separately, as they may be two
    // different forms.
    if (&form == MainForm() || &form == host->MainForm())
        return false;
    QObject* owner = OwnerOf(&form);
    return !owner || owner == qApp || owner == host->MainForm() || host->IsKeepableOwner(*owner);
}

} // namespace korvale
