#pragma once

// Writes a table as an Excel 97-2003 workbook ([MS-XLS]). A sheet holds 65,536 rows; the rest go on to further
// sheets, each under the same captions.

#include <QHash>
#include <QVariant>

namespace korvale {

struct TXlsColumn {
    QString Caption;
    int Width = 64; ///< In pixels.
    QString NumberFormat; ///< As the file holds it, with a decimal point; empty for the general format.
};

class TXlsWorkbook {
public:
    /// Excel shows these the way the reader's system writes dates.
    static constexpr QStringView DateFormat = u"m/d/yy";
    static constexpr QStringView DateTimeFormat = u"m/d/yy h:mm";
    static constexpr QStringView TimeFormat = u"h:mm:ss";

    /// Raises for more than the 256 columns that a sheet has.
    explicit TXlsWorkbook(QList<TXlsColumn> columns);

    /// Numbers, dates and Booleans keep their types, unless Excel would change the value: those are written as text.
    void AddRow(const QVariantList& values, bool bold = false);

    QByteArray ToBytes() const;

private:
    void StartSheet();
    QByteArray Cell(int column, const QVariant& value, bool bold);
    quint32 StringIndex(const QString& text);
    QByteArray FormatRecords() const;
    QByteArray StringTable() const;
    QByteArray Sheet(qsizetype index) const;

    QList<TXlsColumn> FColumns;
    QList<QByteArray> FSheets; ///< The cells of each.
    int FRow = 0;
    QStringList FStrings;
    QHash<QString, quint32> FStringIndexes;
    quint32 FStringUses = 0;
};

} // namespace korvale
