/*
 * Keeps tabs and forms in step: changing the page activates its form, and closing a tab closes and
 * frees it. Each page finds its form through its owner.
 */
#include "forms/organiser/PageControlForms.h"

#include "forms/factory/AllFactories.h"
#include "platform/Owner.h"

namespace korvale {

TnvcxPageControlForms::TnvcxPageControlForms(QWidget* parent)
    : TnvcxPageControl(parent)
{
    SetShowCloseButtons(true);
    Properties().OnCloseOverride = [this](int index) {
        if (CurrentFormsList())
            CloseAndFreeForm(FormOf(index), true);
    };
    connect(this, &QTabWidget::currentChanged, this, GuardedSlot([this] { Change(); }));
    // Stays hidden until UpdateVisibility finds a visible tab.
    hide();
}

TMainModalForm* TnvcxPageControlForms::FormOf(int index) const
{
    return qobject_cast<TMainModalForm*>(OwnerOf(Page(index)));
}

void TnvcxPageControlForms::UpdateVisibility()
{
    bool hasTabs = false;
    // Hidden tabs still count in count(), so each one is asked.
    for (int index = 0; index < count(); ++index)
        hasTabs = hasTabs || isTabVisible(index);
    setVisible(hasTabs);
}

void TnvcxPageControlForms::Change()
{
    TFactoriesComponentList* list = CurrentFormsList();
    if (!list || list->Working())
        return;
    UpdateVisibility();
    // The page of a hidden form activates nothing.
    if (TMainModalForm* form = FormOf(currentIndex()); form && form->Visible())
        list->Activate(form, true);
}

} // namespace korvale
