#pragma once

// The rows that a lookup has fetched, with the text shown for each field's Null and the row of the key, if one
// was looked for. Blobs and memos are held as texts of at most 4000 characters.

#include "dataaccess/query/OpenParams.h"
#include "dataaccess/query/ParamsEx.h"
#include "dataset/MemoryTable.h"

namespace korvale {

class TVoMemoryDataSet : public TMemoryTable {
    Q_OBJECT

public:
    using TMemoryTable::TMemoryTable;

    /// Closed, and as it was made.
    void Reset();
    /// Opens it, empty, with such fields. Those that are among `columns` get their formats and their texts for Null.
    void CreateStructure(const TFieldDefs& source, const TVoDataSourceColumns& columns);
    void CreateStructure(const TDataSet& source, const TVoDataSourceColumns& columns);
    /// One for each field.
    const QStringList& NullValues() const { return FNullValues; }
    /// Whether the field is a blob or a memo in the source.
    bool IsHeldAsText(int fieldIndex) const { return FHeldAsText.at(fieldIndex); }

    // Both take rows of the source that the structure was made from. No event fires and the cursor stays.

    /// If it brings the first row, that is marked when it has the key.
    void AddPage(const TRowStore& page);
    /// The record that the fields of `source` show.
    void AddRecord(const TDataSet& source);

    /// Marks the row that has the values of `DistinctParams`; returns whether there is one.
    bool LocateDistinctRecord();

    TVoParamsEx DistinctParams;
    /// The number of the marked row; -1 when it was not found, 0 when it was not looked for.
    int DistinctRecNo = 0;
    /// 1 when a row is marked.
    int DistinctRows = 0;
    TVoSearchMode DistinctPrediction = TVoSearchMode::smFullTextSearch;

private:
    template <typename CopyCell>
    void AppendRow(CopyCell copyCell);
    void SetCell(TRowStore::TRowWriter& row, int column, const QVariant& value) const;
    void AddPageRows(const TRowStore& page, TRowId first, TRowId end);

    QStringList FNullValues;
    std::vector<bool> FHeldAsText;
};

/// The number of the first record that has the key, as it is or else without trailing blanks; 0 when there is none.
int FindKeyRecNo(TDataSet& dataSet, const TVoParamsEx& key);

} // namespace korvale
