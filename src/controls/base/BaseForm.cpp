/*
 * Calls two replaceable process-wide hooks after a form's own creation and show steps, and skips a
 * hook that is empty.
 */
#include "controls/base/BaseForm.h"

#include "controls/skin/SkinManager.h"

namespace korvale {

TFormHooks& FormHooks()
{
    static TFormHooks hooks{TnvSkinManager::AddSpecialControl, TnvSkinManager::DefaultSkinAdjustAllComponents};
    return hooks;
}

void TnvBaseForm::DoCreate()
{
    TForm::DoCreate();
    if (FormHooks().FormCreated)
        FormHooks().FormCreated(this);
}

void TnvBaseFormSkinned::DoShow()
{
    TnvBaseForm::DoShow();
    if (FormHooks().FormShown) {
        // Set before the call, so that the hook already finds it true.
        FDefaultSkinAdjusted = true;
        FormHooks().FormShown(this);
    }
}

} // namespace korvale
