#pragma once

// The base of all editors. An editor has a value, and shows a text or a state that the user changes. What the user
// entered becomes the value when it is validated, on Enter or when the focus leaves; posting then hands the value on
// to the cell or the field behind the editor.
//
//     typing -> EditModified, ModifiedAfterEnter -> ValidateEdit -> EditValue -> PostEditValue

#include "controls/base/Keys.h"
#include "controls/base/Loading.h"
#include "controls/base/PendingEdit.h"
#include "controls/editors/EditFrame.h"
#include "controls/editors/EditSite.h"
#include "platform/Exception.h"
#include "platform/Variant.h"

#include <QPersistentModelIndex>

class QAbstractItemView;

namespace korvale {

KORVALE_DECLARE_EXCEPTION(EEditValidationError, Exception);

class TCustomEdit : public TEditFrame, public IPendingEdit, public ILoadable {
    Q_OBJECT
    Q_PROPERTY(QVariant EditValue READ EditValue WRITE SetEditValue USER true)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)

public:
    ~TCustomEdit() override;

    /// Null until one is set or entered.
    virtual QVariant EditValue() const { return FEditValue; }

    /// Sets the value from outside, and drops whatever the user had entered.
    virtual void SetEditValue(const QVariant& value);

    /// The value that the user's entry would give; EditValue if there is none, or it is not valid.
    virtual QVariant EditingValue() const { return EditValue(); }

    /// Sets the value with which the editor is empty.
    void Clear() { SetEditValue(ClearValue()); }

    /// What is shown has been changed and not yet validated.
    bool EditModified() const { return FEditModified; }
    void SetEditModified(bool modified);

    /// The user has changed something since the value was last set from outside, or posted.
    bool ModifiedAfterEnter() const { return FModifiedAfterEnter; }
    void SetModifiedAfterEnter(bool modified) { FModifiedAfterEnter = modified; }

    /// Makes the user's entry the value. One that is not valid raises EEditValidationError, or gives false.
    virtual bool ValidateEdit(bool raiseOnError = true);

    /// Validates, and hands the value on.
    virtual void PostEditValue();
    void PostPendingEdit() override;

    /// Returns to the value that was last set from outside or posted, as Escape does. False if nothing was modified.
    virtual bool ResetEditValue();

    /// While locked, OnChange and OnEditValueChanged are not called; a cell locks them to hand over its value.
    /// The calls nest.
    void LockChangeEvents(bool lock) { FChangeLocks += lock ? 1 : -1; }
    bool AreChangeEventsLocked() const { return FChangeLocks > 0; }

    /// Makes this the editor of a cell. TEditDelegate calls it.
    void SetSite(IEditSite& site, QAbstractItemView* view, const QModelIndex& cell);
    bool IsInplace() const { return FSite != nullptr; }
    QAbstractItemView* SiteView() const;
    QModelIndex SiteCell() const { return FSiteCell; }

    /// Whether the control counts as an edit box.
    virtual bool IsEditClass() const { return false; }

    void Loaded() override { }

    /// Sees each key first, and takes it away from the editor by accepting it.
    std::function<void(QKeyEvent& key)> OnKeyDown;

    /// Asked before the user changes anything; may refuse.
    std::function<void(bool& canEdit)> OnEditing;

    /// Stores the value when it is posted; may raise, which leaves the editor modified.
    std::function<void()> OnPost;
    TEditEvent OnDblClick;

Q_SIGNALS:
    void Changed();
    void EditValueChanged();
    void EditValuePosted();
    void Entered();
    void Exited();

protected:
    TCustomEdit(std::shared_ptr<TEditProperties> properties, QWidget* parent);

    /// Stores the value and shows it, and calls DoEditValueChanged if it differs. The modified states stay.
    virtual void InternalSetEditValue(const QVariant& value);

    /// Shows EditValue.
    virtual void ShowEditValue() = 0;
    virtual QVariant ClearValue() const { return Null(); }

    /// The user chose a value by other means than typing it. False if the editor may not be modified.
    bool PickValue(const QVariant& value);

    /// Not read-only, and OnEditing agrees.
    virtual bool CanModify();

    /// The value to which ResetEditValue returns.
    const QVariant& PrevEditValue() const { return FPrevEditValue; }
    void SetPrevEditValue(const QVariant& value) { FPrevEditValue = value; }

    /// Lets OnValidate see an entry.
    void DoOnValidate(TEditValidation& validation);

    /// Raises the error of a failed validation.
    [[noreturn]] void RaiseValidationError(const QString& text) const;

    /// The key comes ignored; accepting it keeps it from the cell, the inner widget and the form, in that order.
    /// Tab arrives here as well.
    virtual void KeyDown(QKeyEvent& key);

    /// The wheel comes ignored, and goes on to the parents unless it is accepted.
    virtual void MouseWheel(QWheelEvent&) { }
    virtual void DblClick();
    virtual void DoChange();
    virtual void DoEditValueChanged();
    virtual void DoEnter() { }

    /// The focus has gone to another control. Validates and posts; if that raises, the error is shown and the focus
    /// comes back.
    virtual void DoFocusLost();
    virtual void DoExit() { }

    /// Whether the editor counts as focused although its inner widget is told otherwise.
    virtual bool KeepsFocus(Qt::FocusReason reason) const;

    /// Sees the events of the inner widget before it does; true keeps one from it. May throw.
    virtual bool InnerEvent(QEvent& event);

    void DoButtonClick(int index) override;
    void SetInnerWidget(QWidget* inner) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool HandleKey(QKeyEvent& key);
    void HandleFocusIn();
    void HandleFocusOut();

    QVariant FEditValue = Null();
    QVariant FPrevEditValue = Null();
    IEditSite* FSite = nullptr;
    QPointer<QObject> FSiteView;
    QPersistentModelIndex FSiteCell;
    int FChangeLocks = 0;
    bool FEditModified = false;
    bool FModifiedAfterEnter = false;
};

} // namespace korvale
