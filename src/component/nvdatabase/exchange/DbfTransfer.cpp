// How the fields of a dataset become the columns of a dBASE table, and back.

#include "common/log/Log.h"
#include "component/nvdatabase/exchange/DbfFile.h"
#include "component/nvdatabase/exchange/Transfer.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "platform/Variant.h"
#include "platform/Windows1250.h"

#include <QLocale>

namespace korvale {

using enum TFieldType;
using enum TValueKind;

namespace {

constexpr int DateWidth = 8;
constexpr int MaxDecimals = 18;

/// The fields' names, cut to the length that the format allows and numbered where they would then be the same.
QStringList ColumnNames(const TDataSet& dataSet)
{
    QStringList names;
    for (const TField& field : dataSet.Fields()) {
        QString name = field.FieldName().left(TDbfColumn::MaxNameLength);
        for (int number = 1; names.contains(name, Qt::CaseInsensitive); ++number) {
            const QString suffix = u'_' + QString::number(number);
            name = field.FieldName().left(TDbfColumn::MaxNameLength - suffix.size()) + suffix;
        }
        names << name;
    }
    return names;
}

/// A date with a time is written as text, since the format's own dates have none.
char ColumnType(const TField& field)
{
    if (field.IsNumeric())
        return 'N';
    if (field.DataType() == ftDate)
        return 'D';
    return field.DataType() == ftBoolean ? 'L' : 'C';
}

QString CellText(const TField& field)
{
    if (field.IsNull())
        return {};
    if (field.DataType() == ftBoolean)
        return field.AsBoolean() ? u"T"_s : u"F"_s;
    if (ValueKindOf(field.DataType()) == vkFloat)
        return QString::number(field.AsFloat(), 'f', QLocale::FloatingPointShortest);

    QString text = InvariantText(field.Value(), field.DataType());
    return field.DataType() == ftDate ? text.remove(u'-') : text;
}

/// What a text column can hold of the field's text.
QString FittedText(const QString& text, const TField& field)
{
    // The beginning of a text is of some use; that of a binary value is not.
    const bool isBinary = ValueKindOf(field.DataType()) == vkBytes;
    return isBinary && text.size() > TDbfColumn::MaxWidth
        ? QString()
        : FromWindows1250(ToWindows1250(text.left(TDbfColumn::MaxWidth)));
}

int DecimalsOf(const QString& number)
{
    return static_cast<int>(number.section(u'.', 1).size());
}

/// Gives the numbers of a column the same number of decimals, and returns it.
int AlignDecimals(QList<QStringList>& records, qsizetype index)
{
    int decimals = 1;
    for (const QStringList& record : records)
        decimals = std::clamp(DecimalsOf(record[index]), decimals, MaxDecimals);
    for (QStringList& record : records) {
        if (QString& number = record[index]; !number.isEmpty())
            number = number.section(u'.', 0, 0) + u'.' + number.section(u'.', 1).leftJustified(decimals, u'0', true);
    }
    return decimals;
}

/// As wide as the field is declared, or as its values need.
TDbfColumn FittedColumn(const TField& field, const QString& name, QList<QStringList>& records)
{
    const int index = field.Index();
    TDbfColumn column{name, ColumnType(field)};
    if (field.IsNumeric() && !IsIntegerType(field.DataType())) {
        column.Decimals = AlignDecimals(records, index);
        column.Width = column.Decimals + 2;
    } else if (column.Type == 'D') {
        column.Width = DateWidth;
    } else if (IsStringType(field.DataType())) {
        column.Width = std::clamp(field.Size(), 1, TDbfColumn::MaxWidth);
    }
    for (const QStringList& record : records)
        column.Width = std::max(column.Width, static_cast<int>(record[index].size()));
    if (column.Width > TDbfColumn::MaxWidth)
        throw EConvertError(Format(u"A number of field '%s' is too long for a DBF file", field.FieldName()));
    return column;
}

/// `incomplete` gets the names of the fields that have a value which the table does not hold whole.
TDbfTable TableOf(TDataSet& dataSet, QStringList& incomplete)
{
    TDbfTable table;
    ForEachRecord(dataSet, [&] {
        QStringList& record = table.Records.emplace_back();
        for (const TField& field : dataSet.Fields()) {
            const QString text = CellText(field);
            record << (ColumnType(field) == 'C' ? FittedText(text, field) : text);
            const bool isCut = record.last() != text || (ColumnType(field) == 'N' && DecimalsOf(text) > MaxDecimals);
            if (isCut && !incomplete.contains(field.FieldName()))
                incomplete << field.FieldName();
        }
    });
    const QStringList names = ColumnNames(dataSet);
    for (const TField& field : dataSet.Fields())
        table.Columns << FittedColumn(field, names[field.Index()], table.Records);
    return table;
}

/// Gives the dataset that is being filled its structure, if it has none, and finds its field for each column.
class TDBFEventHelper {
public:
    explicit TDBFEventHelper(TDataSet& dataSet)
        : FDataSet(dataSet)
    {
    }

    void DoCreateStructure(const QList<TDbfColumn>& columns)
    {
        if (FDataSet.FieldDefs().IsEmpty()) {
            FDataSet.Close();
            for (qsizetype index = 0; index < columns.size(); ++index)
                FDataSet.FieldDefs().Add(DefinitionOf(columns[index], index));
        }
        FDataSet.Open();
    }

    /// Null for a column that the dataset does not take.
    std::vector<TField*> FieldsFor(const QList<TDbfColumn>& columns) const
    {
        const QStringList shortNames = ColumnNames(FDataSet);
        std::vector<TField*> fields;
        for (qsizetype index = 0; index < columns.size(); ++index) {
            QString name = NameOf(columns[index], index);
            const auto shortened =
                std::ranges::find_if(shortNames, [&](const QString& shortName) { return SameText(shortName, name); });
            if (shortened != shortNames.end())
                name = FDataSet.Fields()[static_cast<int>(shortened - shortNames.begin())].FieldName();
            fields.push_back(FieldToFill(FDataSet, name));
        }
        return fields;
    }

private:
    static QString NameOf(const TDbfColumn& column, qsizetype index)
    {
        return column.Name.isEmpty() ? u"Field%1"_s.arg(index) : column.Name;
    }

    static TFieldDef DefinitionOf(const TDbfColumn& column, qsizetype index)
    {
        constexpr int defaultSize = 30;
        constexpr int integerDigits = 9;
        const QString name = NameOf(column, index);
        switch (column.Type) {
        case 'N':
        case 'F':
            if (column.Decimals > 0)
                return {name, ftFloat};
            return {name, column.Width <= integerDigits ? ftInteger : ftLargeint};
        case 'D':
            return {name, ftDate};
        case 'L':
            return {name, ftBoolean};
        default:
            return {name, ftString, column.Width > 0 ? column.Width : defaultSize};
        }
    }

    TDataSet& FDataSet;
};

/// Besides blanks, programs mark a missing value with stars, zeros or a question mark.
bool HasNoValue(const QString& text, char columnType)
{
    return text.isEmpty() || (columnType != 'C' && (text.startsWith(u'*') || text == u"?"))
        || (columnType == 'D' && text == u"00000000");
}

QVariant CellValue(const QString& text, char columnType, TFieldType type)
{
    if (HasNoValue(text, columnType))
        return Null();
    if (columnType == 'L')
        return QStringView(u"TtYy").contains(text.front());
    if (columnType == 'D')
        return InvariantValue(u"%1-%2-%3"_s.arg(text.left(4), text.mid(4, 2), text.mid(6)), ftDate);
    return InvariantValue(text, type);
}

} // namespace

bool TdbFunctions::ExportDatasetToDBF(TDataSet& dataSet, const QString& fileName)
{
    QStringList incomplete;
    if (!TryExport(dataSet, fileName, [&] { return DbfFileContent(TableOf(dataSet, incomplete)); }))
        return false;
    if (incomplete.isEmpty())
        return true;
    const EConvertError loss(Format(u"A DBF file cannot hold every value of %s whole", incomplete.join(u", ")));
    AddToLogError(loss, &dataSet, u"Export to "_s + fileName);
    return false;
}

void TdbFunctions::ImportDatasetFromDBF(TDataSet& dataSet, const QString& fileName)
{
    const TDbfTable table = ReadDbfFile(fileName);
    TDBFEventHelper helper(dataSet);
    helper.DoCreateStructure(table.Columns);
    const std::vector<TField*> fields = helper.FieldsFor(table.Columns);
    ImportRecords(dataSet, fileName, table.Records.size(), [&](qsizetype record) {
        AppendFilled(dataSet, [&] {
            for (qsizetype index = 0; index < table.Columns.size(); ++index) {
                if (TField* field = fields[static_cast<size_t>(index)])
                    field->SetValue(
                        CellValue(table.Records[record][index], table.Columns[index].Type, field->DataType()));
            }
        });
    });
}

} // namespace korvale
