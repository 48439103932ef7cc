/*
 * Carries out window commands by looking forms up in the organiser's list and changing their state
 * there. It owns neither the list nor the names, so both must outlive it. Commands for all forms
 * spare those on tabs, and the maximizing and tiling ones end by activating the last active form.
 */
#include "forms/organiser/FormsManagerSupport.h"

#include "forms/organiser/FormKinds.h"
#include "forms/organiser/ScrollBox.h"

namespace korvale {

namespace {

using enum TWindowState;

constexpr int TileGap = 7;

// Forms of 300 by 200 and 400 by 250 go to (7, 7) and (314, 7). The taller one ends at 257, so the
// next row starts at y 264. Skipped forms leave no gap.
void Tile(const TFormRefs& forms)
{
    std::optional<QRect> firstOfRow;
    int bottom = 0;
    for (const QPointer<TMainModalForm>& form : forms) {
        if (!IsSelectableForm(form, true) || form->TabSheet())
            continue;
        // The normal bounds give a maximized or minimized form the size it has when restored.
        QRect bounds = form->Placement().NormalBounds();
        bounds.moveTopLeft(firstOfRow ? QPoint(firstOfRow->x() + firstOfRow->width() + TileGap, firstOfRow->y())
                                      : QPoint(TileGap, bottom + TileGap));
        form->Placement().SetWindowState(wsNormal);
        form->Placement().SetNormalBounds(bounds);
        bottom = std::max(bottom, bounds.y() + bounds.height());
        firstOfRow = firstOfRow ? std::nullopt : std::optional(bounds);
    }
}

} // namespace

TFormsManagerSupport::TFormsManagerSupport(TFactoriesComponentList& forms, TFormsStringList& mdiChildNames)
    : FFactoriesForms(forms)
    , FMDIChildExists(mdiChildNames)
{
}

int TFormsManagerSupport::IndexOfForm(const QString& formName) const
{
    for (int index = 0; index < Count(); ++index) {
        if (const TMainModalForm* form = Items(index); form && SameText(form->objectName(), formName))
            return index;
    }
    return -1;
}

bool TFormsManagerSupport::ShowForm(const QString& formName) const
{
    TMainModalForm* form = Items(IndexOfForm(formName));
    if (form && !form->IsDestroying())
        FFactoriesForms.Activate(form, true);
    // Also true for a form that is being destroyed or that Activate declined: the result says only
    // that the name was found.
    return form != nullptr;
}

bool TFormsManagerSupport::HideForm(TMainModalForm* form)
{
    if (form)
        form->hide();
    return form != nullptr;
}

bool TFormsManagerSupport::RemoveForm(TMainModalForm* removed) const
{
    // It is hidden while it is still managed, so that its tab goes and the next form comes.
    const QPointer<TMainModalForm> form = removed;
    // The result is kept, since hiding may delete the form and the pointer would then be null.
    const bool isGiven = HideForm(form);
    if (form)
        FFactoriesForms.Remove(*form);
    return isGiven;
}

void TFormsManagerSupport::MinimizeAll() const
{
    // Nothing should stay activated once the forms are minimized, so this comes first.
    FFactoriesForms.DeactivateForm(ActiveForm());
    TFormRefs forms;
    FFactoriesForms.GetParentForms(forms);
    for (const QPointer<TMainModalForm>& form : std::as_const(forms)) {
        if (form && !form->TabSheet() && !form->Params().BackgroundForm())
            form->Placement().SetWindowState(wsMinimized);
    }
    FFactoriesForms.SendBackgroundToBack();
}

void TFormsManagerSupport::MaximizeAll() const
{
    for (const QPointer<TMainModalForm>& form : TFormRefs(FFactoriesForms.Forms())) {
        if (form && !form->TabSheet() && !form->Params().BackgroundForm())
            form->Placement().SetWindowState(wsMaximized);
    }
    ActivateForm(ActiveForm(), true);
}

void TFormsManagerSupport::All2View() const
{
    FFactoriesForms.ShowHideDesktop(true);
    // The desktop is put away and dead entries are dropped whatever FormsType is; only the tiling
    // depends on it.
    FFactoriesForms.ClearNIL();
    if (FormsType != TFormsType::ftMDI || Count() == 0)
        return;
    if (auto* box = qobject_cast<TScrollBox*>(FFactoriesForms.ParentCurrent()))
        box->SetScrollPosition({});
    Tile({FFactoriesForms.Forms().rbegin(), FFactoriesForms.Forms().rend()});
    ActivateForm(ActiveForm(), true);
}

} // namespace korvale
