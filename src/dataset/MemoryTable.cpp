#include "dataset/MemoryTable.h"

#include "platform/Format.h"
#include "platform/Variant.h"

namespace korvale {

namespace {

QVariant FittedValue(const QVariant& value, const TFieldDef& definition)
{
    QVariant converted = ConvertToFieldType(value, definition.DataType);
    if (IsStringType(definition.DataType) && definition.Size > 0 && !VarIsNull(converted))
        return converted.toString().left(definition.Size);
    return converted;
}

void AppendValues(TRowStore& store, const std::vector<QVariant>& values)
{
    TRowStore::TRowWriter writer = store.AppendRow();
    int column = 0;
    for (const QVariant& value : values)
        writer.SetValue(column++, value);
}

} // namespace

TMemoryTable::TMemoryTable(QObject* owner)
    : TDataSet(owner)
{
}

void TMemoryTable::OpenCursor()
{
    TDataSet::OpenCursor();
    // Only now, so that an open that fails loses nothing.
    FKeptRows = {};
    FHoldsRows = true;
}

void TMemoryTable::InternalOpen()
{
    if (FieldDefs().IsEmpty()) {
        for (const TField& field : Fields()) {
            if (field.FieldKind() == TFieldKind::fkData)
                FieldDefs().Add(field.Definition());
        }
    }
    if (FieldDefs().IsEmpty())
        throw EDatabaseError(u"No fields defined. Cannot create dataset"_s);
    if (FieldDefs() != FKeptDefs) {
        FKeptDefs = FieldDefs();
        FKeptRows = {};
    }
}

bool TMemoryTable::InternalFetch()
{
    if (FKeptRows.RowCount() > 0)
        Rows() = FKeptRows;
    return false;
}

void TMemoryTable::InternalClose()
{
    if (!std::exchange(FHoldsRows, false))
        return;
    if (std::ssize(LiveRows()) == Rows().RowCount() && std::ranges::is_sorted(LiveRows())) {
        FKeptRows = Rows();
        return;
    }
    FKeptRows = TRowStore(FKeptDefs);
    for (const TRowId row : LiveRows())
        AppendValues(FKeptRows, Rows().Values(row));
}

void TMemoryTable::Clear()
{
    FKeptRows = {};
    if (Active())
        ResetRows(false);
}

void TMemoryTable::DeleteFields()
{
    Close();
    Clear();
    ClearFields();
    FieldDefs().Clear();
}

void TMemoryTable::Assign(TDataSet& source)
{
    if (!source.Active())
        throw EDatabaseError(u"Cannot copy a closed dataset"_s);
    source.FetchRemaining();

    TFieldDefs definitions;
    std::vector<const TField*> fields;
    for (const TField& field : source.Fields()) {
        if (field.FieldKind() == TFieldKind::fkData) {
            definitions.Add(field.Definition());
            fields.push_back(&field);
        }
    }
    TRowStore rows(definitions);
    std::vector<QVariant> values(fields.size());
    for (int recNo = 1; source.FetchUpTo(recNo); ++recNo) {
        const TRecordPeek peek(source, recNo);
        std::ranges::transform(fields, values.begin(), &TField::Value);
        AppendValues(rows, values);
    }

    DeleteFields();
    FieldDefs() = FKeptDefs = definitions;
    FKeptRows = std::move(rows);
    Open();
}

void TMemoryTable::AddRow(const QVariantList& values)
{
    AddRows(QList<QVariantList>(1, values));
}

void TMemoryTable::AddRows(const QList<QVariantList>& rows)
{
    CheckActive();
    const int stored = Rows().RowCount();
    try {
        for (const QVariantList& values : rows)
            StoreRow(values);
    } catch (...) {
        while (Rows().RowCount() > stored)
            Rows().RemoveLastRow();
        throw;
    }
    AdoptAppendedRows();
    if (!IsEditing())
        DataEvent(TDataEvent::deDataSetChange);
}

void TMemoryTable::StoreRow(const QVariantList& values)
{
    if (values.size() > FKeptDefs.Count())
        throw EDatabaseError(Format(u"%d fields cannot take %d values", FKeptDefs.Count(), values.size()));
    TRowStore::TRowWriter writer = Rows().AppendRow();
    for (int column = 0; column < values.size(); ++column)
        writer.SetValue(column, FittedValue(values[column], FKeptDefs[column]));
}

} // namespace korvale
