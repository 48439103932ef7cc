#pragma once

// A memory table that can be saved to a file with its field definitions, and loaded again without any loss.

#include "dataset/MemoryTable.h"

namespace korvale {

class TnvVirtualTable : public TMemoryTable {
    Q_OBJECT

public:
    using TMemoryTable::TMemoryTable;

    /// The data fields and the records that the open table shows.
    QByteArray FileContent();
    void SaveToFile(const QString& fileName);
    /// Takes the file's definitions and records in place of its own, and opens. Raises EImportError for a faulty file.
    void LoadFromFile(const QString& fileName);
};

} // namespace korvale
