/*
 * Builds a main window filled by a single QMdiArea, and detects MDI mode by casting the
 * application's main form to that class.
 */
#include "forms/organiser/MDIMainForm.h"

#include "common/settings/ParamRead.h"
#include "controls/base/MainForm.h"

#include <QMdiArea>
#include <QVBoxLayout>

namespace korvale {

TMDIMainForm::TMDIMainForm(QWidget* owner)
    : TForm(owner)
    , FClientArea(new QMdiArea)
{
    // Makes the form a window of its own even if it has an owner.
    setWindowFlags(Qt::Window);
    FClientArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FClientArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(FClientArea, 1);
}

TMDIMainForm* MDIMainForm()
{
    return IsAutotestParam() ? nullptr : qobject_cast<TMDIMainForm*>(MainForm());
}

} // namespace korvale
