#pragma once

// Writes a dataset as delimited text and reads it back. Each line starts with its record's number. The text is in
// Windows-1250, or in UTF-8 with its byte order mark when a value holds a character that the code page lacks.

#include "dataset/DataSet.h"

namespace korvale {

class TnvCSV {
public:
    void ExportDatsetToCSV() const;

    /// A first line that starts with "<header>" or names a field gives the columns, and a line with more or fewer
    /// values is then skipped. Any other file must hold the dataset's fields, in their order.
    void ImportDatasetFromCSV() const;

    QPointer<TDataSet> Dataset;
    QString FileName;
    QChar Delimiter = u';';
    /// Whether an export starts with a line of field names.
    bool AddHeader = false;

private:
    TDataSet& UsedDataset() const;
};

} // namespace korvale
