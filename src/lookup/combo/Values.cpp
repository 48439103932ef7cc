// The lookup combo box's value: how it is set from outside, how its text is found, and how it is taken back.

#include "dataaccess/Helpers.h"
#include "dataset/Field.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/grid/Grid.h"

namespace korvale {

using enum TVoInternalLookupState;
using enum TVoSelectionMethod;

namespace {

bool HasWildcards(const QString& text)
{
    return std::ranges::any_of(text, [](QChar character) { return QStringView(u"%[]_").contains(character); });
}

} // namespace

bool TVoCustomLookupComboBox::IsEmptyValue(const QVariant& value)
{
    return VarIsEmptyOrNull(value) || (VarIsStr(value) && VarToStr(value).isEmpty());
}

QVariant TVoCustomLookupComboBox::EditValue() const
{
    const QVariant value = TDropDownEdit::EditValue();
    const bool mayBeFreeText = VarIsStr(value) && !FStates.Has(disInternalSetEditValue) && Lookup().IsFreeEntry()
        && Lookup().HasDisplayValue();
    if (mayBeFreeText && !Lookup().GetActiveDataSource()->IsValidKeyValue(value) && !HasWildcards(VarToStr(value)))
        return Null();
    return value;
}

TVoLookupValueStatus TVoCustomLookupComboBox::SetEditValueEx(
    const QVariant& value, bool triggerOnCloseUp, bool performLookup)
{
    ResetLookupValueChanged();
    {
        const auto setting = FStates.Enter(disInSetEditValueEx);
        const auto quiet = FStates.Enter(disDontPerformLookup, !performLookup);
        SetEditValue(value);
    }
    if (triggerOnCloseUp)
        TriggerOnCloseUp(false);
    return FLookupValueChanged ? TVoLookupValueStatus::lvsChanged : TVoLookupValueStatus::lvsNotChanged;
}

void TVoCustomLookupComboBox::SetEditValue(const QVariant& value)
{
    // Storing a value in a record makes the cell offer the old one, and then the new one.
    if (FStates.Has(disStoringLookupResult))
        return;

    const bool isFromDataHost = AreChangeEventsLocked() && (IsInplace() || OnPost);
    if (isFromDataHost) {
        // The cell offers its value again whenever another field of the record changes.
        if (!ModifiedAfterEnter() && VariantsEqual(value, TDropDownEdit::EditValue()))
            return;
        SetUncheckedValue(value);
        AcceptEntry(dsmDataHost, false);
    } else if (FStates.Has(disDontPerformLookup)) {
        SetUncheckedValue(value);
    } else {
        SetExternalValue(value);
    }
}

void TVoCustomLookupComboBox::SetExternalValue(const QVariant& value)
{
    // The value is looked up before it is set, so that the host hears nothing of one that is refused.
    DropTyping();
    FDataBindingValue = value;
    TVoEntryOutcome outcome{};
    try {
        const auto external = FStates.Enter(disExternalSetEditValue);
        DoPerformLookup(false, -1);
        TVoEntryDecision entry = DescribeEntry(dsmExternal, false, CanPerformLookup());
        entry.HasActiveRow &= !entry.IsEmpty;
        outcome = entry.Outcome();
    } catch (...) {
        FDataBindingValue = TDropDownEdit::EditValue();
        throw;
    }
    if (outcome == TVoEntryOutcome::eoNoMatch) {
        FDataBindingValue = TDropDownEdit::EditValue();
        LookUpValue();
        ShowEditValue();
        RaiseNotInList();
    }
    TakeEntry(outcome, dsmExternal, false);
}

void TVoCustomLookupComboBox::SetText(const QString& text)
{
    QVariant value = text;
    const TVoDataSourceInfo* source = Lookup().GetActiveDataSource();
    const bool textIsValue = text.isEmpty() || (source && source->IsSearchField(source->GetResultField(true)));
    if (!textIsValue && CanPerformLookup()) {
        const auto byText = FStates.Enter(disValueSetByText);
        const auto restore = qScopeGuard([this] { FDataBindingValue = TDropDownEdit::EditValue(); });
        DropTyping();
        FDataBindingValue = text;
        LookUpValue();
        if (Provider().IsRecordAvailable(1))
            value = Provider().GetResultValue(1);
    }
    SetUncheckedValue(value);
    AcceptEntry(dsmDataHost, false);
}

void TVoCustomLookupComboBox::SetUncheckedValue(const QVariant& value)
{
    RememberOldValue();
    StopTypingTimer();
    FLookupRecord.reset();
    TDropDownEdit::SetEditValue(value);
}

void TVoCustomLookupComboBox::SetOwnValue(const QVariant& value)
{
    const auto internal = FStates.Enter(disInternalSetEditValue);
    StopTypingTimer();
    TDropDownEdit::SetEditValue(value);
}

void TVoCustomLookupComboBox::InternalSetEditValue(const QVariant& value)
{
    FDataBindingValue = value;
    if (IsEmptyValue(value) && !IsDetached())
        ClearActiveRow();
    TDropDownEdit::InternalSetEditValue(value);
}

void TVoCustomLookupComboBox::DoEditValueChanged()
{
    FLookupValueChanged |= !AreChangeEventsLocked();
    TDropDownEdit::DoEditValueChanged();
}

void TVoCustomLookupComboBox::DropTyping()
{
    StopTypingTimer();
    SetEditModified(false);
    SetModifiedAfterEnter(false);
}

bool TVoCustomLookupComboBox::ResetEditValue()
{
    StopTypingTimer();
    return TDropDownEdit::ResetEditValue();
}

void TVoCustomLookupComboBox::RememberOldValue()
{
    FOldLookupValue = TDropDownEdit::EditValue();
    FOldLookupRecord = FLookupRecord;
}

void TVoCustomLookupComboBox::RestoreOldValue()
{
    SetOwnValue(FOldLookupValue);
    FLookupRecord = FOldLookupRecord;
    ResetLookupValueChanged();
}

void TVoCustomLookupComboBox::Undo()
{
    if (!FStates.Has(disClosingUp)) {
        TDropDownEdit::Undo();
        return;
    }
    FUndoCalledDuringCloseUp = true;
    DropTyping();
    FDataBindingValue = FOldLookupValue;
    LookUpValue();
    RestoreOldValue();
    StoreLookupResult({FOldLookupValue, Text()});
}

void TVoCustomLookupComboBox::RefreshDisplayValue()
{
    if (!ModifiedAfterEnter() && !FStates.Has(disInPerformLookup) && !IsEmptyValue(TDropDownEdit::EditValue()))
        ShowEditValue();
}

bool TVoCustomLookupComboBox::RowHasValue(int recNo, const QVariant& value) const
{
    if (recNo < 1 || !Provider().IsRecordAvailable(recNo))
        return false;
    const TVoDataSourceInfo& source = Provider().LastParams().DataSourceInfo;
    const TField* field = source.FindMappedField(Provider().DataSet(), source.GetResultField(true));
    return field && VariantsEqual(Provider().DataSet().ValueAt(recNo, *field), value);
}

int TVoCustomLookupComboBox::FetchedRowOf(const QVariant& value) const
{
    int recNo = Provider().GetRecordCount();
    while (recNo > 0 && !RowHasValue(recNo, value))
        --recNo;
    return std::max(recNo, 0);
}

QString TVoCustomLookupComboBox::PrepareDisplayValue(const QVariant& value)
{
    const QString plainText = TDropDownEdit::PrepareDisplayValue(value);
    if (IsEmptyValue(value) || FStates.Has(disInPerformLookup) || FStates.Has(disDontPerformLookup)
        || !Lookup().HasDisplayValue())
        return plainText;

    const int likelyRecNo = FStates.Has(disInEntrySelection) && Provider().GetRecNo() > 0 ? Provider().GetRecNo() : 1;
    if (RowHasValue(likelyRecNo, value))
        return Provider().GetDisplayValue(likelyRecNo);

    const bool isFreeEntry = Lookup().IsFreeEntry();
    const bool isNoKey = isFreeEntry && !Lookup().GetActiveDataSource()->IsValidKeyValue(value);
    if (isNoKey || IsDetached() || !CanPerformLookup())
        return plainText;
    LookUpValue();
    if (RowHasValue(1, value))
        return Provider().GetDisplayValue(1);
    return isFreeEntry ? plainText : QString();
}

} // namespace korvale
