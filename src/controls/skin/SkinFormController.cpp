/*
 * Asks the skin manager for the painter on each call, so a form's bands need not be told when
 * skins switch.
 */
#include "controls/skin/SkinFormController.h"

#include "controls/skin/SkinManager.h"

namespace korvale {

TSkinFormController::TSkinFormController(QWidget* form)
    : QObject(form)
    , FForm(form)
{
}

const TSkinPainter* TSkinFormController::Painter() const
{
    return TnvSkinManager::ReadSkinInfo(FForm).ActivePainter();
}

void TSkinFormController::Refresh()
{
    if (FForm)
        FForm->update();
}

} // namespace korvale
