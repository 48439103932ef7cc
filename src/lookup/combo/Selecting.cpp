// How the lookup combo box carries out an entry's decision: it takes a row or the text, stores it, and tells the host.

#include "controls/editors/FieldCells.h"
#include "dataaccess/Helpers.h"
#include "dataset/Field.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/globals/LookupGlobals.h"
#include "lookup/grid/Grid.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace korvale {

using enum TVoEntryOutcome;
using enum TVoInternalLookupState;
using enum TVoSelectionMethod;

namespace {

QString NotInListText()
{
    return u"Vnešene vrednosti ni v seznamu!"_s;
}

/// The entry may be ending in the middle of a change of focus, where no dialog can be shown.
void ReportSoon(const QString& text)
{
    // The text is captured by value because the caller's string is gone when this runs. The
    // context is the application, so the message appears even if the combo box has been destroyed
    // meanwhile.
    QTimer::singleShot(0, qApp, [text] { HandleException(std::make_exception_ptr(EEditValidationError(text))); });
}

} // namespace

bool TVoCustomLookupComboBox::AcceptEntry(TVoSelectionMethod method, bool force)
{
    // Here the host supplies the value, so no pending lookup is run and no row is matched.
    if (method == dsmDataHost) {
        AcceptDataHostValue();
        return true;
    }
    // The caller, such as ValidateEdit, may not know why the entry ends. Without the focus, it is
    // taken as a change of focus.
    if (method == dsmNone && !Focused())
        method = dsmFocusChange;

    // Must come before DescribeEntry, which reads the active row. If Enter follows the typing
    // before the pause is over, the rows still belong to the previous text.
    const bool pendingLookupWasRun = RunPendingLookup();
    const TVoEntryOutcome outcome = DescribeEntry(method, force, pendingLookupWasRun).Outcome();
    if (outcome == eoRow || outcome == eoText)
        TakeEntry(outcome, method, force);
    if (method == dsmEnter && FocusNextOnEnter && !IsInplace())
        focusNextChild();
    // Other outcomes that take nothing still count as accepted. ValidateEdit turns false into the
    // error that the value is not in the list.
    return outcome != eoNoMatch;
}

TVoEntryDecision TVoCustomLookupComboBox::DescribeEntry(
    TVoSelectionMethod method, bool force, bool pendingLookupWasRun) const
{
    // An active row needs an open provider and a grid node with a record number above 0. For a
    // value from outside, the value itself and not the text tells whether the entry is empty.
    return {
        .Method = method,
        .Force = force,
        .IsModified = ModifiedAfterEnter(),
        .PendingLookupWasRun = pendingLookupWasRun,
        .HasActiveRow = Grid() && Provider().GetActive() && Grid()->RecNoOf(Grid()->ActiveNode()) > 0,
        .IsEmpty = method == dsmExternal ? IsEmptyValue(FDataBindingValue) : Text().isEmpty(),
        .IsFreeEntry = Lookup().IsFreeEntry(),
        .AutoLookupEnabled = AutoLookupEnabled(),
    };
}

void TVoCustomLookupComboBox::TakeEntry(TVoEntryOutcome outcome, TVoSelectionMethod method, bool force)
{
    // An open popup calls OnCloseUp as it closes, and so did one that was open when the entry was forced.
    const bool triggersCloseUp = !force && !DroppedDown() && !FStates.Has(disInSetEditValueEx);
    // The handler may undo an entry that failed before its selection began.
    RememberOldValue();
    // OnCloseUp must come even if the selection throws, so that the host hears of the end of each
    // entry that owes it the call.
    Finally(
        [&] {
            TVoLookupResult result;
            if (outcome == eoRow)
                SelectLookupRecord(Grid()->RecNoOf(Grid()->ActiveNode()), method, result);
            else
                AcceptEditText(method);
        },
        [&] {
            // Decided before the selection, which closes the popup. Asked only now, DroppedDown
            // would be false for an entry from an open popup too, and OnCloseUp could come twice.
            if (triggersCloseUp)
                TriggerOnCloseUp(false);
        });
}

void TVoCustomLookupComboBox::GetLookupResult(int recNo, TVoLookupResult& result)
{
    result.ResultValue = Provider().GetResultValue(recNo);
    result.DisplayValue = Provider().GetDisplayValue(recNo);
    // Lets ValidateLookupResult know whether a value changed by the handler must change the shown
    // text as well.
    result.IsSameValue = VariantsEqual(result.ResultValue, result.DisplayValue);
}

void TVoCustomLookupComboBox::SelectLookupRecord(int recNo, TVoSelectionMethod method, TVoLookupResult& result)
{
    // A read-only control refuses the user's choice but still takes a value that comes from
    // outside.
    if (!IsWritable() && !IsFromOutside(method)) {
        CloseUp(TCloseUpReason::crCancel);
        return;
    }
    GetLookupResult(recNo, result);
    // Read before the selection starts, because the validation and dataset handlers that it calls
    // may disturb the provider's rows.
    const QVariantList row = Provider().GetRowValues();
    RunEntrySelection(method, [&] {
        // Enter validates only if ValidateOnEnter is set; every other method validates here.
        const bool isValidated = method != dsmEnter || Properties().ValidateOnEnter;
        if (isValidated && !ValidateLookupResult(result)) {
            RestoreOldValue();
            return;
        }
        SetOwnValue(result.ResultValue);
        // The row is noted only after the value has been stored, so a refused entry does not leave
        // its row behind.
        if (StoreLookupResult(result))
            NoteLookupRecord(row);
    });
}

bool TVoCustomLookupComboBox::ValidateLookupResult(TVoLookupResult& result)
{
    TEditValidation validation{result.ResultValue};
    try {
        DoOnValidate(validation);
    } catch (const EAbort&) {
        // EAbort rejects the row silently, whereas an error set by the handler is reported. In
        // both cases the caller restores the old value.
        return false;
    }
    if (validation.Error) {
        ReportSoon(validation.ErrorText.isEmpty() ? NotInListText() : validation.ErrorText);
        return false;
    }
    // If the handler turns "AB" into "ab", value and text both become "ab". If it turns key 17,
    // shown as "Bolt", into 18, the text remains "Bolt".
    if (result.IsSameValue)
        result.DisplayValue = VarToStr(validation.DisplayValue);
    result.ResultValue = validation.DisplayValue;
    return true;
}

void TVoCustomLookupComboBox::NoteLookupRecord(const QVariantList& row)
{
    // The whole row is compared, so the same key with a different name beside it counts as a
    // change. So does a row where none was known. An earlier change is kept.
    FLookupValueChanged |= !FLookupRecord || !std::ranges::equal(*FLookupRecord, row, VariantsEqual);
    FLookupRecord = row;
}

void TVoCustomLookupComboBox::AcceptEditText(TVoSelectionMethod method)
{
    if (!IsWritable() && !IsFromOutside(method)) {
        CloseUp(TCloseUpReason::crCancel);
        return;
    }
    // A value from outside skips validation here. The text is validated before the selection
    // begins, so an error leaves the value as it was.
    const QVariant value = method == dsmExternal ? FDataBindingValue : ValidatedText();
    RunEntrySelection(method, [&] {
        SetOwnValue(value);
        // No fetched row stands behind a text, so its record is a single column with the value.
        if (StoreLookupResult({value, VarToStr(value), true}))
            FLookupRecord = QVariantList{value};
    });
}

QVariant TVoCustomLookupComboBox::ValidatedText()
{
    TEditValidation validation{Text()};
    DoOnValidate(validation);
    if (validation.Error) {
        // Unlike ValidateLookupResult, this raises the error at once, so the popup has to close
        // first.
        CloseUp(TCloseUpReason::crClose);
        RaiseValidationError(validation.ErrorText);
    }
    // Only a text field can hold the empty text.
    const TField* field = BoundField();
    // An emptied text becomes Null for an integer field, but stays empty for a string field or
    // without a field. What counts is the value after validation, which the handler may have
    // emptied.
    const bool standsForNull = field && !IsStringType(field->DataType()) && IsEmptyValue(validation.DisplayValue);
    return standsForNull ? Null() : validation.DisplayValue;
}

void TVoCustomLookupComboBox::AcceptDataHostValue()
{
    // Sets no value: it only remembers the old one, for Undo, and closes the popup.
    BeginEntrySelection(dsmDataHost);
    EndEntrySelection(dsmDataHost);
}

void TVoCustomLookupComboBox::RunEntrySelection(TVoSelectionMethod method, const std::function<void()>& selection)
{
    BeginEntrySelection(method);
    // The state and SelectionMethod last only for the selection itself. They are reset before
    // EndEntrySelection closes the popup, which happens even if the selection throws.
    Finally(
        [&] {
            const auto selecting = FStates.Enter(disInEntrySelection);
            const QScopedValueRollback running(Properties().SelectionMethod, method);
            selection();
            if (Focused())
                SelectAll();
        },
        [&] { EndEntrySelection(method); });
}

void TVoCustomLookupComboBox::BeginEntrySelection(TVoSelectionMethod)
{
    // A lookup still waiting for its pause would replace the rows after the entry has been
    // decided.
    StopTypingTimer();
    RememberOldValue();
    // The previous value given out is thus the same one that Undo returns to.
    SetPrevEditValue(FOldLookupValue);
}

void TVoCustomLookupComboBox::EndEntrySelection(TVoSelectionMethod method)
{
    CloseUp(CloseUpReasonOf(method));
}

QVariant TVoCustomLookupComboBox::GetStoredValue() const
{
    const TField* field = BoundField();
    // The field goes first, since the editor already holds the new value when StoreLookupResult
    // asks, and comparing that would always find it stored.
    return field ? field->Value() : EditValue();
}

bool TVoCustomLookupComboBox::StoreLookupResult(const TVoLookupResult& result)
{
    const auto storing = FStates.Enter(disStoringLookupResult);
    const auto internal = FStates.Enter(disInternalSetEditValue);
    try {
        // A value that a field has already is no reason to start editing its record.
        const bool isStored = BoundField() && VariantsEqual(GetStoredValue(), result.ResultValue);
        // Without a field, isStored is false and EditBoundRecord agrees at once, so the value is
        // still posted below.
        if (!isStored && !EditBoundRecord()) {
            RestoreOldValue();
            return false;
        }
        // Starting to edit the record may have put another value into the editor, so the chosen
        // one is set again before it is posted.
        if (!VariantsEqual(TCustomEdit::EditValue(), result.ResultValue))
            SetOwnValue(result.ResultValue);
        if (!isStored)
            PostEditValue();
        // Once the editor has closed, the cell goes on showing the row as the editor did, and not the bare value.
        if (IFieldCells* cells = BoundCells())
            cells->SetEditingDisplayText(SiteCell(), result.DisplayValue);
        return true;
    } catch (const EAbort&) {
        // EAbort is a quiet refusal, told by the result alone. Any other error restores the old
        // value as well, but goes on to the caller.
        RestoreOldValue();
        return false;
    } catch (...) {
        RestoreOldValue();
        throw;
    }
}

bool TVoCustomLookupComboBox::EditBoundRecord()
{
    const TField* field = BoundField();
    if (!field)
        return true;
    // The dataset's handlers may refuse, or show something that closes the popup.
    const bool wasDroppedDown = DroppedDown();
    TDataSet& dataSet = field->DataSet();
    // A record that is being edited already is left alone, as is a dataset that cannot be
    // modified.
    if (!dataSet.IsEditing() && dataSet.CanModify())
        dataSet.Edit();
    // The state is checked afterwards because a handler can refuse without raising anything. A
    // popup that was open and has closed meanwhile counts as a refusal too.
    return dataSet.IsEditing() && (!wasDroppedDown || DroppedDown());
}

void TVoCustomLookupComboBox::TriggerOnCloseUp(bool markChanged)
{
    // A copy, so the handler may replace or clear OnCloseUp while it runs.
    const TEditEvent handler = Properties().OnCloseUp;
    if (!handler)
        return;
    // False leaves a change noted earlier in place, so LookupValueChanged still reports it to the
    // handler.
    FLookupValueChanged |= markChanged;
    RunCloseUp([&] { handler(*this); });
}

void TVoCustomLookupComboBox::RunCloseUp(const std::function<void()>& closeUp)
{
    const auto closing = FStates.Enter(disClosingUp);
    FUndoCalledDuringCloseUp = false;
    try {
        closeUp();
    } catch (const EAbort&) {
        // EAbort means Undo. If the handler has called Undo itself, it is not repeated. Other
        // errors pass through without an Undo.
        if (!FUndoCalledDuringCloseUp)
            Undo();
    }
}

bool TVoCustomLookupComboBox::ValidateEdit(bool raiseOnError)
{
    // A text that was not edited needs no decision, whatever value it shows.
    if (!EditModified())
        return true;
    if (IsDetached()) {
        // The grid goes on showing what the text has found.
        const auto quiet = FStates.Enter(disDontPerformLookup);
        return TDropDownEdit::ValidateEdit(raiseOnError);
    }
    try {
        // The popup may have closed already as the focus left. FWasDroppedDown remembers it, so
        // the highlighted row is still taken even if nothing was typed.
        if (AcceptEntry(dsmNone, FWasDroppedDown || DroppedDown()))
            return true;
        // The double click is about to supply a value, which the rejected text must not hold up again.
        if (CurrentDblClickLookupComboBox())
            ShowText({});
        // Raised inside the try, so that with raiseOnError false it becomes a plain false, just
        // like a validation error from AcceptEntry.
        RaiseNotInList();
    } catch (const EEditValidationError&) {
        if (raiseOnError)
            throw;
        return false;
    }
}

void TVoCustomLookupComboBox::RaiseNotInList()
{
    CloseUp(TCloseUpReason::crClose);
    // With the rejected text selected, the next keystroke replaces it.
    if (Focused())
        SelectAll();
    RaiseValidationError(NotInListText());
}

} // namespace korvale
