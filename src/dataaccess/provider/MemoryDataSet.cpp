/*
 * Keeps copied rows in a memory table and marks the one that has the key. CreateStructure decides
 * for each column whether it is held as text, and the rows added later rely on that, so it has to
 * come first. Pages and single records both pass through AppendRow, and AdoptAppendedRows follows
 * once the rows are filled. LocateDistinctRecord leaves its result in `DistinctRecNo` and
 * `DistinctRows`.
 */
#include "dataaccess/provider/MemoryDataSet.h"

#include "platform/Variant.h"

namespace korvale {

namespace {

constexpr int BlobTextSize = 4000;

} // namespace

void TVoMemoryDataSet::Reset()
{
    DeleteFields();
    SetFiltered(false);
    SetFilter({});
    SetIndexFieldNames({});
    FNullValues.clear();
    DistinctParams.Clear();
    DistinctRecNo = DistinctRows = 0;
    DistinctPrediction = TVoSearchMode::smFullTextSearch;
}

void TVoMemoryDataSet::CreateStructure(const TFieldDefs& source, const TVoDataSourceColumns& columns)
{
    DeleteFields();
    FHeldAsText.clear();
    for (const TFieldDef& field : source) {
        FHeldAsText.push_back(IsBlobType(field.DataType));
        if (FHeldAsText.back())
            FieldDefs().Add(field.Name, TFieldType::ftWideString, BlobTextSize, field.Required);
        else
            FieldDefs().Add({.Name = field.Name,
                .DataType = field.DataType,
                .Size = field.Size,
                .Required = field.Required,
                .Precision = field.Precision,
                .Scale = field.Scale});
    }
    Open();

    FNullValues.clear();
    // A field that is not among `columns` still adds an entry, which keeps the texts in step with
    // the field indexes by which they are read.
    for (TField& field : Fields()) {
        const int column = columns.IndexOfFieldName(field.FieldName());
        FNullValues << columns.GetNullValue(column);
        if (field.IsNumeric() || field.IsDateTime())
            field.SetDisplayFormat(columns.GetDisplayFormat(column));
    }
}

void TVoMemoryDataSet::CreateStructure(const TDataSet& source, const TVoDataSourceColumns& columns)
{
    TFieldDefs definitions;
    for (const TField& field : source.Fields())
        definitions.Add(field.Definition());
    CreateStructure(definitions, columns);
}

// Appends one row and has `copyCell` fill it, column by column. The caller must call
// AdoptAppendedRows afterwards; AddPageRows does so once for many rows.
template <typename CopyCell>
void TVoMemoryDataSet::AppendRow(CopyCell copyCell)
{
    TRowStore::TRowWriter row = Rows().AppendRow();
    try {
        for (int column = 0; column < std::ssize(FHeldAsText); ++column)
            copyCell(row, column);
    } catch (...) {
        // A row that is filled only in part must not stay behind.
        Rows().RemoveLastRow();
        throw;
    }
}

void TVoMemoryDataSet::SetCell(TRowStore::TRowWriter& row, int column, const QVariant& value) const
{
    // A Null goes the other way even in a text column, so that it stays Null and does not become a
    // text.
    if (FHeldAsText[static_cast<size_t>(column)] && !VarIsNull(value))
        row.SetText(column, VarToStr(value).left(BlobTextSize));
    else
        row.SetValue(column, value);
}

void TVoMemoryDataSet::AddPage(const TRowStore& page)
{
    CheckActive();
    // The statement sorts the key's row to the top, and only there can a grid mark it.
    const bool bringsFirstRow = Rows().RowCount() == 0 && page.RowCount() > 0;
    // The first row goes in alone, so a search for the key can find no other row than record 1. A
    // first page of 80 rows is added as row 0, then rows 1 to 79; a later page goes in whole. An
    // empty page leaves the count at 0, so the next one is still treated as the first.
    if (bringsFirstRow) {
        AddPageRows(page, 0, 1);
        LocateDistinctRecord();
    }
    AddPageRows(page, bringsFirstRow ? 1 : 0, page.RowCount());
}

/// A column held as it is in the page is copied cell by cell; only a blob, held as text, goes through its value.
void TVoMemoryDataSet::AddPageRows(const TRowStore& page, TRowId first, TRowId end)
{
    if (first >= end)
        return;
    Q_ASSERT(page.ColumnCount() == std::ssize(FHeldAsText));
    std::vector<bool> asStored(FHeldAsText.size());
    for (int column = 0; column < std::ssize(FHeldAsText); ++column)
        asStored[static_cast<size_t>(column)] =
            !FHeldAsText[static_cast<size_t>(column)] && page.Kind(column) == Rows().Kind(column);
    try {
        for (TRowId source = first; source < end; ++source) {
            AppendRow([&](TRowStore::TRowWriter& row, int column) {
                if (asStored[static_cast<size_t>(column)])
                    row.CopyCell(column, page, source, column);
                else
                    SetCell(row, column, page.Value(source, column));
            });
        }
    } catch (...) {
        // The rows appended before the failure are kept.
        AdoptAppendedRows();
        // AppendRow has already removed the row that failed, so if the fifth row fails, four whole
        // ones were adopted.
        throw;
    }
    AdoptAppendedRows();
}

void TVoMemoryDataSet::AddRecord(const TDataSet& source)
{
    CheckActive();
    // Values are matched by position, not by name, so the source's fields must be in the order in
    // which the structure was made.
    AppendRow([&](TRowStore::TRowWriter& row, int column) { SetCell(row, column, source.Fields()[column].Value()); });
    AdoptAppendedRows();
}

bool TVoMemoryDataSet::LocateDistinctRecord()
{
    if (DistinctPrediction == TVoSearchMode::smFullTextSearch)
        return false;
    // Record 1 stands as the key's row unless the prediction is smDistinctWithAll; only then are
    // values compared.
    int recNo = 1;
    if (DistinctPrediction == TVoSearchMode::smDistinctWithAll) {
        const auto isHeld = [this](const TVoParam& param) { return FindField(param.FieldName) != nullptr; };
        // The count is tested by itself because all_of is true for an empty key. Returning here
        // leaves the earlier mark as it was, whereas a search that finds nothing sets it to -1.
        if (DistinctParams.Count() == 0 || !std::ranges::all_of(DistinctParams, isHeld))
            return false;
        recNo = FindKeyRecNo(*this, DistinctParams);
    }
    DistinctRecNo = recNo > 0 ? recNo : -1;
    DistinctRows = recNo > 0 ? 1 : 0;
    return recNo > 0;
}

int FindKeyRecNo(TDataSet& dataSet, const TVoParamsEx& key)
{
    // The exact values go first, so a record that has the trailing blanks too is preferred to one
    // without them.
    const int recNo = dataSet.FindRecNo(key.KeyFields(), key.KeyValues());
    return recNo > 0 ? recNo : dataSet.FindRecNo(key.KeyFields(), key.KeyValuesTrimmed());
}

} // namespace korvale
