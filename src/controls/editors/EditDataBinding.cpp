/*
 * Connects an editor with a field in both directions. Changes of the record arrive through
 * ShowField; a posted value leaves through StoreValue, also when the data link asks for pending
 * edits.
 */
#include "controls/editors/EditDataBinding.h"

#include "dataset/Field.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace korvale {

TEditDataBinding::TEditDataBinding(TCustomEdit& editor)
    : QObject(&editor)
    , FEditor(editor)
{
    FDataLink.OnDataChange = [this] { ShowField(); };
    FDataLink.OnUpdateData = [this] { FEditor.PostPendingEdit(); };
    editor.OnEditing = [this](bool& canEdit) {
        canEdit = FDataLink.Edit();
        if (canEdit)
            FDataLink.Modified();
    };
    editor.OnPost = [this] { StoreValue(); };
}

void TEditDataBinding::ShowField()
{
    if (FIsExchanging)
        return;
    // Showing another record is no change by the user, so the handlers stay silent; the guard
    // unlocks even if SetEditValue throws.
    FEditor.LockChangeEvents(true);
    const auto unlock = qScopeGuard([this] { FEditor.LockChangeEvents(false); });
    FEditor.SetEditValue(FDataLink.Field() ? FDataLink.Field()->Value() : Null());
}

void TEditDataBinding::StoreValue()
{
    // Storing can make the link report a data change, which ShowField must ignore while this is
    // set.
    const QScopedValueRollback exchanging(FIsExchanging, true);
    const QVariant value = FEditor.EditValue();
    // An empty string is stored as Null.
    if (FDataLink.Edit())
        FDataLink.Field()->SetValue(VarIsStr(value) && VarToStr(value).isEmpty() ? Null() : value);
}

} // namespace korvale
