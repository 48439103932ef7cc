#pragma once

// A dataset that has no source but itself: fill FieldDefs(), open it, add records.
// The records outlast a close, as long as the definitions are the same at the next open.

#include "dataset/DataSet.h"

namespace korvale {

class TMemoryTable : public TDataSet {
    Q_OBJECT

public:
    explicit TMemoryTable(QObject* owner = nullptr);

    /// Deletes every record, without events.
    void Clear();
    /// Closes the table and removes its records, fields and definitions.
    void DeleteFields();
    /// Becomes an open, independent copy of the data fields and the records that `source` shows, in its order.
    /// Blobs are copied as their fields read them. The source is fetched to its end but does not move.
    void Assign(TDataSet& source);

    /// Appends records directly, without dataset events and without moving; the controls are told once.
    /// Values are in the order of the definitions, missing ones are Null, and a text is cut to its column's size.
    /// When a value does not convert, none of the records is added.
    void AddRow(const QVariantList& values);
    void AddRows(const QList<QVariantList>& rows);

protected:
    void OpenCursor() override;
    void InternalOpen() override;
    void InternalClose() override;
    bool InternalFetch() override;

private:
    void StoreRow(const QVariantList& values);

    /// The definitions of the last open, and while the table is closed its records.
    TFieldDefs FKeptDefs;
    TRowStore FKeptRows;
    bool FHoldsRows = false;
};

} // namespace korvale
