/*
 * Stores each row as a fixed-width record inside a page: presence bits first, then one cell per
 * column at an offset set by the constructor. Texts and binary values live in FHeap, and their
 * cells hold only a reference. TRowWriter puts values in and Cell takes them out, both by memcpy
 * because cells are packed without alignment. Clearing a cell gives its reference back to the
 * heap, which is rebuilt once it has become wasteful.
 */
#include "dataset/storage/RowStore.h"

#include "platform/Variant.h"

namespace korvale {

using enum TValueKind;

namespace {

// Row 70 is record 6 of page 1. Changing a row in a shared page copies that page alone.
constexpr int RowsPerPage = 64;

// Must agree with the types that Put writes and Cell reads, or neighbouring cells would be
// overwritten. The default covers the 8-byte kinds: large integers, floats, currency and dates.
int CellSize(TValueKind kind)
{
    switch (kind) {
    case vkNone:
        return 0;
    case vkBoolean:
        return sizeof(bool);
    case vkInteger:
        return sizeof(qint32);
    case vkText:
    case vkBytes:
        return sizeof(TValueHeap::TRef);
    default:
        return sizeof(qint64);
    }
}

} // namespace

void TRowStore::TRowWriter::SetValue(int column, const QVariant& value)
{
    // Nothing to write: the presence bit is already clear in a new row, and TRowStore::SetValue
    // clears the cell beforehand.
    if (VarIsEmptyOrNull(value))
        return;
    switch (FStore.Kind(column)) {
    case vkNone:
        return;
    case vkBoolean:
        return SetBoolean(column, VarToBool(value));
    case vkInteger:
        return SetInteger(column, VarToInt(value));
    case vkLargeint:
        return SetLargeint(column, VarToInt64(value));
    case vkFloat:
        return SetFloat(column, VarToFloat(value));
    case vkCurrency:
        return SetCurrency(column, VarToCurrency(value).Scaled());
    case vkDateTime:
        return SetDateTime(column, VarToDateTime(value).Value());
    case vkText:
        return Put(column, vkText, FStore.FHeap.ShareText(VarToStr(value)));
    case vkBytes:
        return Put(column, vkBytes, FStore.FHeap.ShareBytes(VarToBytes(value)));
    }
}

void TRowStore::TRowWriter::CopyCell(int column, const TRowStore& source, TRowId row, int sourceColumn)
{
    Q_ASSERT(&source != &FStore && source.Kind(sourceColumn) == FStore.Kind(column));
    if (source.IsNull(row, sourceColumn))
        return;
    const TColumn& layout = FStore.FColumns[static_cast<size_t>(column)];
    const char* cell = source.Record(row) + source.FColumns[static_cast<size_t>(sourceColumn)].Offset;
    // A reference means something only in its own heap, so the value is taken over into this heap
    // and the new reference is stored.
    if (layout.Kind == vkText || layout.Kind == vkBytes) {
        TValueHeap::TRef ref = 0;
        std::memcpy(&ref, cell, sizeof ref);
        return Put(column, layout.Kind, FStore.FHeap.Copy(source.FHeap, ref));
    }
    std::memcpy(FRecord + layout.Offset, cell, static_cast<size_t>(CellSize(layout.Kind)));
    FRecord[column / 8] |= PresenceBit(column);
}

// The presence bits are rounded up to whole bytes: nine columns take 2, so the first cell starts
// at offset 2, and if it is an integer the second starts at 6.
TRowStore::TRowStore(const TFieldDefs& definitions)
    : FRecordSize((definitions.Count() + 7) / 8)
{
    for (const TFieldDef& definition : definitions) {
        FColumns.push_back({ValueKindOf(definition.DataType), FRecordSize});
        FRecordSize += CellSize(FColumns.back().Kind);
    }
}

TRowStore::TRowWriter TRowStore::AppendRow()
{
    // True only when the existing pages are full, as at row 64 with one page. A page emptied by
    // RemoveLastRow is used again. The zero bytes make every column of a new page Null.
    if (static_cast<size_t>(FRowCount / RowsPerPage) == FPages.size())
        FPages.emplace_back(qsizetype{FRecordSize} * RowsPerPage, '\0');
    char* record = MutableRecord(FRowCount);
    return {*this, FRowCount++, record};
}

void TRowStore::RemoveLastRow()
{
    // Before the count drops, since Record accepts only rows below it. The cleared bits let the
    // next AppendRow start from Nulls in the same place.
    ClearRow(FRowCount - 1);
    --FRowCount;
}

const char* TRowStore::Record(TRowId row) const
{
    Q_ASSERT(row >= 0 && row < FRowCount);
    return FPages[static_cast<size_t>(row / RowsPerPage)].constData() + qsizetype{row % RowsPerPage} * FRecordSize;
}

// Calling data() detaches a page shared with a copy of the store, which constData() in Record does
// not. No range check here, because AppendRow asks for the record before it counts the row.
char* TRowStore::MutableRecord(TRowId row)
{
    return FPages[static_cast<size_t>(row / RowsPerPage)].data() + qsizetype{row % RowsPerPage} * FRecordSize;
}

template <typename T>
T TRowStore::Cell(TRowId row, int column) const
{
    T value;
    std::memcpy(&value, Record(row) + FColumns[static_cast<size_t>(column)].Offset, sizeof value);
    return value;
}

bool TRowStore::IsNull(TRowId row, int column) const
{
    return (Record(row)[column / 8] & PresenceBit(column)) == 0;
}

// A Null cell may still hold the bytes of an old reference, so the presence bit has to be tested
// as well.
bool TRowStore::IsInHeap(TRowId row, int column) const
{
    return (Kind(column) == vkText || Kind(column) == vkBytes) && !IsNull(row, column);
}

QVariant TRowStore::Value(TRowId row, int column) const
{
    // A Null cell is treated like a column without a kind, and both end in Null.
    switch (IsNull(row, column) ? vkNone : Kind(column)) {
    case vkNone:
        break;
    case vkBoolean:
        return Cell<bool>(row, column);
    case vkInteger:
        return Cell<qint32>(row, column);
    case vkLargeint:
        return Cell<qint64>(row, column);
    case vkFloat:
        return Cell<double>(row, column);
    case vkCurrency:
        return TCurrency::FromScaled(Cell<qint64>(row, column));
    case vkDateTime:
        return TDateTime(Cell<double>(row, column));
    case vkText:
        return FHeap.Text(Cell<TValueHeap::TRef>(row, column));
    case vkBytes:
        return FHeap.Bytes(Cell<TValueHeap::TRef>(row, column));
    }
    return Null();
}

std::vector<QVariant> TRowStore::Values(TRowId row) const
{
    std::vector<QVariant> values;
    values.reserve(FColumns.size());
    for (int column = 0; column < ColumnCount(); ++column)
        values.push_back(Value(row, column));
    return values;
}

void TRowStore::SetValue(TRowId row, int column, const QVariant& value)
{
    // Releases the old text or blob before its reference is overwritten, and leaves the cell Null
    // in case the new value is Null.
    ClearCell(row, column);
    TRowWriter(*this, row, MutableRecord(row)).SetValue(column, value);
    CompactHeapIfWasteful();
}

void TRowStore::ClearRow(TRowId row)
{
    for (int column = 0; column < ColumnCount(); ++column)
        ClearCell(row, column);
    CompactHeapIfWasteful();
}

void TRowStore::Clear()
{
    // The columns stay, so rows of the same layout can be appended again. Assigning a new vector
    // also gives up the pages' memory.
    FRowCount = 0;
    FPages = decltype(FPages)();
    FHeap = {};
}

void TRowStore::ClearCell(TRowId row, int column)
{
    // The reference must be released while the presence bit is still set, because IsInHeap reads
    // that bit.
    if (IsInHeap(row, column))
        FHeap.Release(Cell<TValueHeap::TRef>(row, column));
    MutableRecord(row)[column / 8] &= static_cast<char>(~PresenceBit(column));
}

void TRowStore::CompactHeapIfWasteful()
{
    if (!FHeap.IsWasteful())
        return;
    // Built aside, so that running out of memory halfway leaves the store as it was.
    TRowStore compacted = *this;
    // Until the loop replaces them, the references in the copied records still belong to the old
    // heap. Values are therefore read from this store, whose heap is intact, and written to the
    // copy. Other cells came along with the pages.
    compacted.FHeap = {};
    for (TRowId row = 0; row < FRowCount; ++row) {
        for (int column = 0; column < ColumnCount(); ++column) {
            if (IsInHeap(row, column))
                TRowWriter(compacted, row, compacted.MutableRecord(row)).SetValue(column, Value(row, column));
        }
    }
    *this = std::move(compacted);
}

size_t TRowStore::MemoryUsed() const
{
    // Pages count in full, even when the last one is only partly filled.
    return FPages.capacity() * sizeof(QByteArray) + FPages.size() * static_cast<size_t>(FRecordSize) * RowsPerPage
        + FHeap.MemoryUsed();
}

} // namespace korvale
