#include "controls/helpers/ParentForms.h"

#include "controls/base/MainForm.h"
#include "controls/editors/CustomEdit.h"
#include "controls/pages/TabSheet.h"
#include "platform/Owner.h"

#include <QAbstractItemView>

namespace korvale {

namespace {

/// The last form met on the way from `start` up to the main form.
template <typename TNode, typename TStep>
TForm* OutermostForm(TNode* start, TStep stepUp)
{
    TForm* outermost = nullptr;
    for (TNode* node = start; node && (node == start || node != MainForm()); node = stepUp(node)) {
        if (auto* form = qobject_cast<TForm*>(node))
            outermost = form;
    }
    return outermost;
}

} // namespace

QWidget* GetParentOrGridSite(const QWidget* control)
{
    if (control && !control->isWindow())
        return control->parentWidget();
    const auto* editor = qobject_cast<const TCustomEdit*>(control);
    return editor ? editor->SiteView() : nullptr;
}

TForm* FindParentForm(QWidget* control)
{
    TForm* form = OutermostForm(control, GetParentOrGridSite);
    if (!form && qobject_cast<TnvcxTabSheet*>(control))
        form = OutermostForm<QWidget>(qobject_cast<TForm*>(OwnerOf(control)), GetParentOrGridSite);
    return form == control ? nullptr : form;
}

TForm* GetOwnerForm(QObject* component, bool includeSelf)
{
    TForm* form = OutermostForm(component, OwnerOf);
    return form == component && !includeSelf ? nullptr : form;
}

QWidget* GetOuterControl(QWidget* control)
{
    // An editor hands its focus to its inner part; its other children, such as a popup, are controls of their own.
    while (control) {
        auto* editor = qobject_cast<TEditFrame*>(control->parentWidget());
        if (!editor || editor->focusProxy() != control)
            break;
        control = editor;
    }
    return control;
}

bool CanFocusComponent(const QObject* component)
{
    // A page other than the active one is hidden, so this covers page controls too.
    const auto* control = qobject_cast<const QWidget*>(component);
    return control && control->isEnabled() && control->isVisible();
}

} // namespace korvale
