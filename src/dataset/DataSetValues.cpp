// How fields read and write the record that their dataset shows.

#include "dataset/DataSet.h"
#include "dataset/storage/RowView.h"
#include "platform/Format.h"
#include "platform/Variant.h"

#include <QScopedValueRollback>

namespace korvale {

// Fields read and write through one shown record, which is the current one unless a TRecordPeek
// puts another in its place. A data field comes from the edit buffer if there is one, otherwise
// from the row store. Calculated and lookup values are worked out together on first use and kept
// with the record until a data field changes. During that calculation the record is marked as
// computing, which opens the computed fields for writing and closes the data fields.
QVariant TDataSet::ReadField(const TField& field)
{
    TRecord& record = ShownRecord();
    if (field.FComputedIndex >= 0 && (record.Edited || record.Row != NoRow)) {
        ComputeFields(record);
        return record.Computed->at(static_cast<size_t>(field.FComputedIndex));
    }
    if (field.FColumn < 0)
        return Null();
    if (record.Edited)
        return (*record.Edited)[static_cast<size_t>(field.FColumn)];
    return record.Row == NoRow ? Null() : FRows.Value(record.Row, field.FColumn);
}

bool TDataSet::FieldIsNull(const TField& field)
{
    const TRecord& record = ShownRecord();
    // A stored row can be tested without fetching the value; everything else goes through
    // ReadField.
    if (field.FColumn >= 0 && !record.Edited && record.Row != NoRow)
        return FRows.IsNull(record.Row, field.FColumn);
    return VarIsNull(ReadField(field));
}

QVariant TDataSet::ReadOldValue(const TField& field)
{
    const TRowId row = ShownRecord().Row;
    if (field.FColumn < 0)
        return ReadField(field);
    // With cached updates, the row may already hold posted changes, so the pending entry is asked
    // first. Otherwise the row itself is the old value, since an edit doesn't touch it before
    // Post.
    if (const auto pending = FPending.find(row); pending != FPending.end())
        return pending->second.OldValues[static_cast<size_t>(field.FColumn)];
    return row == NoRow ? Null() : FRows.Value(row, field.FColumn);
}

bool TDataSet::FieldWasWritten(const TField& field)
{
    const TRecord& record = ShownRecord();
    return field.FColumn >= 0 && record.Edited && record.Written[static_cast<size_t>(field.FColumn)];
}

void TDataSet::CheckWritable(const TField& field)
{
    const TRecord& record = ShownRecord();
    // This comes before the read-only test, so a calculation can fill computed fields even if they
    // are read-only, and outside an edit.
    if (record.Computing && field.FComputedIndex >= 0)
        return;
    if (!record.Edited || record.Computing)
        Fail(u"Dataset not in edit or insert mode"_s);
    if (field.ReadOnly())
        Fail(Format(u"Field '%s' cannot be modified", field.DisplayLabel()));
}

void TDataSet::PutField(const TField& field, const QVariant& value)
{
    TRecord& record = ShownRecord();
    if (field.FComputedIndex >= 0) {
        // The other computed values are worked out first, or a later first read would overwrite
        // this one. During a calculation the call returns at once, as the list already exists.
        ComputeFields(record);
        record.Computed->at(static_cast<size_t>(field.FComputedIndex)) = value;
        return;
    }
    record.Edited->at(static_cast<size_t>(field.FColumn)) = value;
    record.Written[static_cast<size_t>(field.FColumn)] = true;
    // Computed values may depend on this field, so they are worked out anew at the next read.
    record.Computed.reset();
    FModified = true;
}

void TDataSet::WriteField(TField& field, const QVariant& value)
{
    if (ShownRecord().Computing) {
        PutField(field, value);
        return;
    }
    // The FValidating flag lets a validation handler assign its own field without being called
    // again.
    if (!field.OnValidate || field.FValidating) {
        PutField(field, value);
    } else {
        // The whole record is saved, not just this field, because the handler may write others
        // before it rejects the value.
        const TRecord before = FCurrent;
        const bool wasModified = FModified;
        const QScopedValueRollback validating(field.FValidating, true);
        PutField(field, value);
        try {
            field.OnValidate(field);
        } catch (...) {
            // If the handler ended the edit, the saved buffer no longer belongs to the current
            // record and must not be put back.
            if (IsEditing()) {
                FCurrent = before;
                FModified = wasModified;
            }
            throw;
        }
    }
    FieldChanged(field);
    if (field.OnChange)
        field.OnChange(field);
}

void TDataSet::FieldChanged(TField& field)
{
    DataEvent(TDataEvent::deFieldChange, &field);
    // Which computed fields depend on a data field isn't known, so all are announced; a change to
    // a computed field announces only itself.
    if (FComputedCount == 0 || field.FComputedIndex >= 0)
        return;
    for (int index = 0; index < FFields.Count(); ++index) {
        if (FFields[index].FComputedIndex >= 0)
            DataEvent(TDataEvent::deFieldChange, &FFields[index]);
    }
}

// Unlike WriteField, this sets neither FModified nor the written flag and runs no validation.
// Without an open edit the value goes straight to the row.
void TDataSet::StoreValue(const TField& field, const QVariant& value)
{
    if (field.FColumn < 0 || IsEmpty())
        Fail(Format(u"There is no record to store field '%s' in", field.FieldName()));
    const QVariant converted = ConvertToFieldType(value, field.DataType());
    if (FCurrent.Edited)
        (*FCurrent.Edited)[static_cast<size_t>(field.FColumn)] = converted;
    else
        FRows.SetValue(FCurrent.Row, field.FColumn, converted);
    FCurrent.Computed.reset();
    FieldChanged(FFields[field.Index()]);
}

void TDataSet::ComputeFields(TRecord& record)
{
    if (record.Computed)
        return;
    // The list is filled with nulls before anything is calculated, so a computed field read on the
    // way gives null and doesn't start the calculation again.
    record.Computed.emplace(static_cast<size_t>(FComputedCount), Null());
    const QScopedValueRollback computing(record.Computing, true);
    try {
        for (TField& field : FFields) {
            const TFieldLookup& lookup = field.Lookup();
            // A lookup whose dataset is missing or closed stays null.
            if (field.FieldKind() == TFieldKind::fkLookup && lookup.DataSet && lookup.DataSet->Active()) {
                field.SetValue(
                    lookup.DataSet->Lookup(lookup.LookupKeyFields, FieldValues(lookup.KeyFields), lookup.ResultField));
            }
        }
        // Fired after the lookups, so the handler can use their results.
        Fire(OnCalcFields);
    } catch (...) {
        // Half-finished values are dropped, and the next read tries again.
        record.Computed.reset();
        throw;
    }
}

QVariant TDataSet::FieldValues(const QString& fieldNames) const
{
    QVariantList values;
    for (const TField* field : FFields.FieldList(fieldNames))
        values.append(field->Value());
    // One field gives its plain value; two or more give a list in the order of the names.
    return values.size() == 1 ? values.front() : QVariant(values);
}

void TDataSet::SetFieldValues(const QString& fieldNames, const QVariant& values)
{
    const std::vector<TField*> fields = FFields.FieldList(fieldNames);
    const QVariantList list = VarToList(values);
    // Checked before the first assignment, so a wrong count changes nothing.
    if (std::ssize(fields) != list.size())
        Fail(Format(u"%d fields cannot take %d values", fields.size(), list.size()));
    auto value = list.begin();
    for (TField* field : fields)
        field->SetValue(*value++);
}

QVariant TDataSet::ValueAt(int recNo, const TField& field)
{
    const TRecordPeek peek(*this, recNo);
    return field.Value();
}

QString TDataSet::DisplayTextAt(int recNo, const TField& field)
{
    const TRecordPeek peek(*this, recNo);
    return field.DisplayText();
}

QVariant TDataSet::RowValue(TRowId row, const TField& field)
{
    const TRecordPeek peek(*this, TRecord{.Row = row});
    return field.Value();
}

// A record number below 1 gives a record without a row. For the current record the peek is lifted
// again, so its edit buffer is read, not the stored row.
TRecordPeek::TRecordPeek(TDataSet& dataSet, int recNo)
    : TRecordPeek(dataSet, TDataSet::TRecord{.Row = recNo > 0 ? dataSet.FView->At(recNo - 1) : NoRow})
{
    // The current record shows its edits.
    if (FRecord.Row != NoRow && FRecord.Row == dataSet.FCurrent.Row)
        dataSet.FPeeked = nullptr;
}

// Peeks nest, as when a filter reads a lookup field, so each one remembers its predecessor and
// they must end in reverse order. FPeeked points into this object, which therefore has to stay
// where it is.
TRecordPeek::TRecordPeek(TDataSet& dataSet, TDataSet::TRecord record)
    : FDataSet(dataSet)
    , FRecord(std::move(record))
    , FPrevious(std::exchange(dataSet.FPeeked, &FRecord))
{
}

TRecordPeek::~TRecordPeek()
{
    FDataSet.FPeeked = FPrevious;
}

} // namespace korvale
