#pragma once

// The rows of a dataset: fixed-width records in pages, with texts and binary values in a heap beside them.
// A row keeps its id for the life of the store. A copy shares its memory until one of the two is changed.

#include "dataset/FieldDefs.h"
#include "dataset/storage/ValueHeap.h"

#include <cstring>

namespace korvale {

/// Rows are numbered from 0 in the order in which they were appended.
using TRowId = int;
inline constexpr TRowId NoRow = -1;

class TRowStore {
public:
    /// Fills a new row, whose columns all start as Null, without going through QVariant. Write each column at most
    /// once, with the setter for its TValueKind, and before anything else is done with the store.
    class TRowWriter {
    public:
        TRowId Row() const { return FRow; }

        void SetBoolean(int column, bool value) { Put(column, TValueKind::vkBoolean, value); }
        void SetInteger(int column, qint32 value) { Put(column, TValueKind::vkInteger, value); }
        void SetLargeint(int column, qint64 value) { Put(column, TValueKind::vkLargeint, value); }
        void SetFloat(int column, double value) { Put(column, TValueKind::vkFloat, value); }
        void SetCurrency(int column, qint64 tenThousandths) { Put(column, TValueKind::vkCurrency, tenThousandths); }
        /// An OLE date: days since 30 December 1899.
        void SetDateTime(int column, double days) { Put(column, TValueKind::vkDateTime, days); }
        void SetText(int column, QStringView text) { Put(column, TValueKind::vkText, FStore.FHeap.AddText(text)); }
        void SetBytes(int column, QByteArrayView bytes)
        {
            Put(column, TValueKind::vkBytes, FStore.FHeap.AddBytes(bytes));
        }
        /// Any kind: Null, or a value as ConvertToFieldType gives it. A long text or blob is shared, not copied.
        void SetValue(int column, const QVariant& value);
        /// The cell of another store, whose column is of the same kind, as it is stored there: no value is built.
        /// A long text or blob is shared, not copied.
        void CopyCell(int column, const TRowStore& source, TRowId row, int sourceColumn);

    private:
        friend class TRowStore;

        TRowWriter(TRowStore& store, TRowId row, char* record)
            : FStore(store)
            , FRow(row)
            , FRecord(record)
        {
        }

        template <typename T>
        void Put(int column, [[maybe_unused]] TValueKind kind, T value)
        {
            const TColumn& layout = FStore.FColumns[static_cast<size_t>(column)];
            Q_ASSERT(layout.Kind == kind);
            std::memcpy(FRecord + layout.Offset, &value, sizeof value);
            FRecord[column / 8] |= PresenceBit(column);
        }

        TRowStore& FStore;
        TRowId FRow;
        char* FRecord;
    };

    TRowStore() = default;
    explicit TRowStore(const TFieldDefs& definitions);

    int ColumnCount() const { return static_cast<int>(FColumns.size()); }
    TValueKind Kind(int column) const { return FColumns[static_cast<size_t>(column)].Kind; }
    /// The number of rows ever appended.
    int RowCount() const { return FRowCount; }

    TRowWriter AppendRow();
    /// Takes back the row appended last, as when filling it failed.
    void RemoveLastRow();

    bool IsNull(TRowId row, int column) const;
    QVariant Value(TRowId row, int column) const;
    std::vector<QVariant> Values(TRowId row) const;
    /// `value` is Null, or as ConvertToFieldType gives it.
    void SetValue(TRowId row, int column, const QVariant& value);
    /// Makes every column of the row Null, which frees its texts and blobs.
    void ClearRow(TRowId row);
    /// Removes every row; the ids start again from 0.
    void Clear();

    /// The bytes allocated for the rows.
    size_t MemoryUsed() const;

private:
    struct TColumn {
        TValueKind Kind;
        int Offset;
    };

    /// A record starts with one bit a column, set where the column is not Null.
    static char PresenceBit(int column) { return static_cast<char>(1 << (column % 8)); }

    const char* Record(TRowId row) const;
    char* MutableRecord(TRowId row);
    template <typename T>
    T Cell(TRowId row, int column) const;
    bool IsInHeap(TRowId row, int column) const;
    void ClearCell(TRowId row, int column);
    void CompactHeapIfWasteful();

    std::vector<TColumn> FColumns;
    int FRecordSize = 0;
    int FRowCount = 0;
    std::vector<QByteArray> FPages;
    TValueHeap FHeap;
};

} // namespace korvale
