#include "controls/base/MainForm.h"

#include "controls/helpers/Links.h"

namespace korvale {

namespace {

TControlLink& MainFormLink()
{
    static TControlLink link;
    return link;
}

} // namespace

QWidget* MainForm()
{
    return MainFormLink().Control();
}

void SetMainForm(QWidget* form)
{
    MainFormLink().SetControl(form);
}

} // namespace korvale
