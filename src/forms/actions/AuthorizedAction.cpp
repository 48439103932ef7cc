#include "forms/actions/AuthorizedAction.h"

#include "authorization/AuthorizationCheck.h"
#include "platform/Owner.h"
#include "platform/Text.h"

namespace korvale {

TnvAuthorizedAction::~TnvAuthorizedAction()
{
    // An action can be its own menu item.
    if (FMenuRef && FMenuRef != this && (!FFormRef || OwnerOf(FMenuRef) != FFormRef))
        delete FMenuRef.data();
}

void TnvAuthorizedAction::AssignObjects(TForm* form, QAction* menu)
{
    FFormRef = form;
    FMenuRef = menu;
}

bool TnvAuthorizedAction::IsAllowed()
{
    return IsBlank(FAuthorization)
        || GetAuthorizationCheck(TnvAuthResponse::atrVerbose).Check(Trim(FAuthorization), TnvAuthPermission::atpSelect);
}

} // namespace korvale
