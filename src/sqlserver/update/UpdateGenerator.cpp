/*
 * Generates the statements for a record from the server's description of its table. The
 * constructor finds the target table, fetches its columns and pairs them with the dataset's
 * fields; the statements are then built from those pairs. Update, delete and refresh share
 * KeyCondition, which looks for a key on first need and keeps it. The pairs hold pointers to the
 * dataset's fields, so those must outlive the generator. Values stay out of the text and are named
 * as parameters instead.
 */
#include "sqlserver/update/UpdateGenerator.h"

#include "platform/Literals.h"
#include "platform/Text.h"
#include "platform/Variant.h"
#include "sqlserver/CustomMSDataSet.h"
#include "sqlserver/Execution.h"
#include "sqlserver/update/RecordParams.h"

namespace korvale {

using enum TStatementType;

namespace {

TFieldDefs DescribeTable(TMSConnection& connection, const TObjectName& table)
{
    // The false condition yields the column descriptions without any rows.
    const auto execution = connection.Execute(TCommand::Bind(u"select * from %1 where 1 = 0"_s.arg(table.Text()), {}));
    const TFieldDefs columns = execution->HasResult() ? execution->Columns() : TFieldDefs();
    execution->Finish();
    return columns;
}

} // namespace

// The initialisers rely on the order of the members in the class: the table must be known before
// its columns are asked for.
TUpdateGenerator::TUpdateGenerator(TCustomMSDataSet& dataSet)
    : FDataSet(dataSet)
    , FTarget(dataSet.FinalSQL(), dataSet.Options().UpdatingTable)
    , FTableColumns(DescribeTable(dataSet.UsedConnection(), FTarget.Table()))
{
    QStringList resultNames;
    for (const TFieldDef& definition : dataSet.FieldDefs())
        resultNames << definition.Name;
    for (const TField& field : dataSet.Fields()) {
        const int column = FTableColumns.IndexOf(FTarget.ColumnOf(field.FieldName(), resultNames));
        if (field.Column() >= 0 && column >= 0)
            FColumns.push_back({&field, FTableColumns[column]});
    }
}

QString TUpdateGenerator::Statement(TStatementType type)
{
    switch (type) {
    case stInsert:
        return Insert();
    case stUpdate:
        return Update();
    case stDelete:
        return u"delete from %1 where %2"_s.arg(FTarget.Table().Text(), KeyCondition(stDelete));
    case stRefresh:
        return Refresh();
    default:
        return {};
    }
}

QString TUpdateGenerator::Insert() const
{
    QStringList names;
    QStringList values;
    for (const auto& [field, column] : FColumns) {
        // A Null is left to the column's default.
        if (!column.ReadOnly && (FDataSet.Options().UpdateAllFields || !field->IsNull())) {
            names << QuotedName(column.Name);
            values << NewValueParam(*field);
        }
    }
    // With no column to name, an empty list would not be valid SQL.
    if (names.isEmpty())
        return u"insert into %1 default values"_s.arg(FTarget.Table().Text());
    return u"insert into %1 (%2) values (%3)"_s.arg(FTarget.Table().Text(), names.join(u", "), values.join(u", "));
}

QString TUpdateGenerator::Update()
{
    QStringList assignments;
    for (const auto& [field, column] : FColumns) {
        if (!column.ReadOnly && (FDataSet.Options().UpdateAllFields || field->ValueChanged()))
            assignments << u"%1 = %2"_s.arg(QuotedName(column.Name), NewValueParam(*field));
    }
    // Returns before KeyCondition, so an unchanged record needs no key.
    if (assignments.isEmpty())
        return {};
    return u"update %1 set %2 where %3"_s.arg(FTarget.Table().Text(), assignments.join(u", "), KeyCondition(stUpdate));
}

QString TUpdateGenerator::Refresh()
{
    QStringList items;
    // The field's name as alias lets the updater match the returned column to its field.
    for (const auto& [field, column] : FColumns)
        items << u"%1 as %2"_s.arg(QuotedName(column.Name), QuotedName(field->FieldName()));
    return u"select %1 from %2 where %3"_s.arg(items.join(u", "), FTarget.Table().Text(), KeyCondition(stRefresh));
}

QString TUpdateGenerator::KeyCondition(TStatementType type)
{
    if (FKey.empty())
        FKey = FindKey();
    QStringList terms;
    for (const auto& [field, column] : FKey) {
        // In SQL, "= null" matches no row, so a Null takes "is null" and no parameter. The value
        // tested must be the one that RecordParams will bind, hence KnownValue.
        const bool isNull = VarIsNull(KnownValue(*field, type));
        terms << QuotedName(column.Name) + (isNull ? u" is null"_s : u" = "_s + OldValueParam(*field));
    }
    return terms.join(u" and ");
}

/// The given key fields, else the primary key, else the identity, else the whole row.
TUpdateGenerator::TColumns TUpdateGenerator::FindKey() const
{
    QStringList given;
    for (const TField* field : FDataSet.Fields().FieldList(FDataSet.Options().KeyFields)) {
        const auto bound = std::ranges::find(FColumns, field, &TBoundColumn::Field);
        // A key field outside the table gives an empty name, which AllOf cannot match, so the
        // search ends in the error instead of using part of the key.
        given << (bound == FColumns.end() ? QString() : bound->Column.Name);
    }
    QStringList identity;
    QStringList comparable;
    for (const TFieldDef& column : FTableColumns) {
        if (column.Identity)
            identity << column.Name;
        // Types such as text and image cannot be compared with = on the server.
        if (!IsBlobType(column.DataType))
            comparable << column.Name;
    }
    using TCandidates = std::vector<QStringList>;
    // Given key fields are the sole candidate. Otherwise, if the primary key is (OrderId, Line)
    // and the query lacks Line, the identity is tried next, then the comparable columns together.
    for (const QStringList& names :
        given.isEmpty() ? TCandidates{PrimaryKey(), identity, comparable} : TCandidates{given}) {
        if (const auto key = AllOf(names))
            return *key;
    }
    throw EDAError(0,
        u"The fields do not identify a row of %1; select its key, or give the update statements"_s.arg(
            FTarget.Table().Text()));
}

QStringList TUpdateGenerator::PrimaryKey() const
{
    constexpr int columnNameColumn = 3;
    const TObjectName& table = FTarget.Table();
    // The procedure looks in the database it runs in, so it is called in the table's own.
    const QString call =
        u"exec %1 @table_name = :name, @table_owner = :owner"_s.arg(table.InItsDatabase(u"sys.sp_pkeys"));
    const QVariant owner = table.Schema().isEmpty() ? Null() : table.Schema();
    QStringList names;
    for (const QVariantList& row : FDataSet.UsedConnection().QueryRows(call, {table.Object(), owner}))
        names << VarToStr(row.value(columnNameColumn));
    return names;
}

/// Nothing unless every one of them is a field.
std::optional<TUpdateGenerator::TColumns> TUpdateGenerator::AllOf(const QStringList& columnNames) const
{
    TColumns columns;
    for (const QString& name : columnNames) {
        const auto found = std::ranges::find_if(
            FColumns, [&](const TBoundColumn& bound) { return SameText(bound.Column.Name, name); });
        if (found == FColumns.end())
            return std::nullopt;
        columns.push_back(*found);
    }
    // An empty list counts as no key; otherwise a table without a primary key would get an empty
    // condition.
    return columns.empty() ? std::nullopt : std::optional(columns);
}

} // namespace korvale
