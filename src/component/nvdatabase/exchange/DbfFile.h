#pragma once

// A dBASE table in Windows-1250, with every value as the text that the file holds.

#include <QStringList>

namespace korvale {

struct TDbfColumn {
    static constexpr int MaxNameLength = 10;
    static constexpr int MaxWidth = 254;

    QString Name;
    char Type = 'C'; ///< C for text, N or F for numbers, D for dates, L for truth values.
    int Width = 1;
    int Decimals = 0;
};

struct TDbfTable {
    QList<TDbfColumn> Columns;
    /// Without the blanks that pad them; an empty one has no value. Deleted records are not among them.
    QList<QStringList> Records;
};

QByteArray DbfFileContent(const TDbfTable& table);

/// Raises EImportError for a faulty file.
TDbfTable ReadDbfFile(const QString& fileName);

} // namespace korvale
