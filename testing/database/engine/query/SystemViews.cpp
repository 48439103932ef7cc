/*
 * Builds catalogue rows in memory, mostly from the objects that the environment lists, so that a
 * query can read them like a table. SystemView matches the requested name against a fixed list and
 * calls the builder paired with it. Each builder declares its columns in a compact string and then
 * appends rows whose values must stand in that same order. Nothing is kept between calls, so each
 * result shows the catalogue as it is at that moment.
 */
#include "database/engine/query/SystemViews.h"

#include "platform/Literals.h"

namespace korvale::testdb {
namespace {

// Widens counts, ids and flags alike to the 64-bit integer that TValue holds, so a bit column gets
// 0 or 1: true becomes 1.
TValue Number(std::int64_t value)
{
    return value;
}

// Each name ends in ":" and the initial of its type: name, code, integer or bit.
TRowSet WithColumns(const QString& columns)
{
    TRowSet view;
    for (const QString& column : columns.split(u' ')) {
        // For "name:n" the last character picks the type, and chopped(2) drops it with the colon
        // to leave "name". Letters other than n, c and i mean bit. Entries need exactly one space
        // between them, as an empty piece has no last character.
        const QChar type = column.back();
        view.Columns.push_back({column.chopped(2),
            type == u'n'       ? SysNameType
                : type == u'c' ? TSqlType{TTypeKind::Char, 2}
                : type == u'i' ? IntType
                               : BitType});
    }
    return view;
}

// Without a kind, every object is listed. Type codes are padded to fill the two-character column,
// so a one-letter code gains a trailing space.
TRowSet ObjectsOfKind(const IEnvironment& environment, std::optional<TObjectKind> kind)
{
    TRowSet view = WithColumns(u"name:n object_id:i schema_id:i type:c"_s);
    for (const TObject& object : environment.Objects()) {
        if (!kind || object.Kind() == kind)
            view.Rows.push_back({object.Name(), Number(object.Id), Number(1), object.TypeCode().leftJustified(2)});
    }
    return view;
}

// Gives the eight values that column and parameter rows share, in the order that WithTypedColumns
// declares them. The caller appends its own flags.
TRow TypedRow(const TObject& owner, const QString& name, int position, const TSqlType& type)
{
    // Types of the decimal family take precision and scale from their decimal form, the others
    // from the type itself. The larger of that precision and the type's Digits is reported.
    const TSqlType exact = FamilyOf(type) == TFamily::Decimal ? AsDecimalType(type) : type;
    const TValue typeId = Number(InfoOf(type).SystemTypeId);
    return {Number(owner.Id), name, Number(position), typeId, typeId, Number(StorageBytes(type)),
        Number(std::max(exact.Precision, InfoOf(type).Digits)), Number(exact.Scale)};
}

TRowSet WithTypedColumns(const QString& position, const QString& flags)
{
    return WithColumns(
        u"object_id:i name:n %1:i system_type_id:i user_type_id:i max_length:i precision:i scale:i %2"_s.arg(
            position, flags));
}

TRowSet Columns(const IEnvironment& environment)
{
    TRowSet view = WithTypedColumns(u"column_id"_s, u"is_nullable:b is_identity:b is_computed:b"_s);
    for (const TObject& object : environment.Objects()) {
        if (!object.Table)
            continue;
        for (int position = 0; const TColumnDefinition& column : object.Table->Columns) {
            // Positions are raised before use, so the first column gets 1. The reference stays
            // valid because no other row is added before the flags are appended.
            TRow& row = view.Rows.emplace_back(TypedRow(object, column.Name, ++position, column.Type));
            row.insert(row.end(), {Number(column.Nullable), Number(column.Identity), Number(false)});
        }
    }
    return view;
}

TRowSet Parameters(const IEnvironment& environment)
{
    TRowSet view = WithTypedColumns(u"parameter_id"_s, u"is_output:b"_s);
    for (const TObject& object : environment.Objects()) {
        if (!object.Routine)
            continue;
        // The return value of a scalar function has a row of its own: position 0, an empty name
        // and the output flag set. The declared parameters follow from 1.
        if (object.Kind() == TObjectKind::ScalarFunction)
            view.Rows.emplace_back(TypedRow(object, u""_s, 0, object.Routine->Returns)).push_back(Number(true));
        for (int position = 0; const TParameter& parameter : object.Routine->Parameters) {
            TRow& row = view.Rows.emplace_back(TypedRow(object, parameter.Name, ++position, parameter.Type));
            row.push_back(Number(parameter.Output));
        }
    }
    return view;
}

// Numbers the indexes of each table from 1 in list order and skips objects without a table.
// Indexes and IndexColumns both take their ids from here, which is what lets their rows be joined.
void ForEachIndex(const IEnvironment& environment, const std::function<void(const TObject&, const TIndex&, int)>& visit)
{
    for (const TObject& object : environment.Objects()) {
        for (int id = 1; object.Table && id <= std::ssize(object.Table->Indexes); ++id)
            visit(object, object.Table->Indexes[id - 1], id);
    }
}

TRowSet Indexes(const IEnvironment& environment)
{
    TRowSet view = WithColumns(u"object_id:i name:n index_id:i is_unique:b is_primary_key:b"_s);
    ForEachIndex(environment, [&](const TObject& table, const TIndex& index, int id) {
        view.Rows.push_back({Number(table.Id), index.Name, Number(id), Number(index.Kind != TIndexKind::Plain),
            Number(index.Kind == TIndexKind::PrimaryKey)});
    });
    return view;
}

TRowSet IndexColumns(const IEnvironment& environment)
{
    TRowSet view = WithColumns(u"object_id:i index_id:i column_id:i key_ordinal:i"_s);
    ForEachIndex(environment, [&](const TObject& table, const TIndex& index, int id) {
        // ColumnIndex counts from 0, so 1 is added to agree with the column_id that Columns gives.
        // For an index on (b, a) of a table (a, b), the rows have column ids 2 and 1 with ordinals
        // 1 and 2.
        for (int ordinal = 0; const QString& column : index.Columns)
            view.Rows.push_back(
                {Number(table.Id), Number(id), Number(table.Table->ColumnIndex(column) + 1), Number(++ordinal)});
    });
    return view;
}

TRowSet Types(const IEnvironment&)
{
    TRowSet view = WithColumns(u"name:n system_type_id:i user_type_id:i"_s);
    for (const TTypeInfo& type : AllTypes())
        view.Rows.push_back({QString::fromUtf16(type.Name), Number(type.SystemTypeId), Number(type.SystemTypeId)});
    return view;
}

TRowSet Databases(const IEnvironment& environment)
{
    TRowSet view = WithColumns(u"name:n database_id:i"_s);
    // The size is read before the row is added, so master gets 1 and the session's own database,
    // last in the list, gets 5.
    for (const QString& name : {u"master"_s, u"tempdb"_s, u"model"_s, u"msdb"_s, environment.Facts().Database})
        view.Rows.push_back({name, Number(std::ssize(view.Rows) + 1)});
    return view;
}

} // namespace

std::optional<TRowSet> SystemView(const TObjectName& name, const IEnvironment& environment)
{
    using TBuild = TRowSet (*)(const IEnvironment&);
    static constexpr std::pair<QStringView, TBuild> views[] = {
        {u"sys.objects", [](const IEnvironment& e) { return ObjectsOfKind(e, std::nullopt); }},
        {u"sys.tables", [](const IEnvironment& e) { return ObjectsOfKind(e, TObjectKind::Table); }},
        {u"sys.procedures", [](const IEnvironment& e) { return ObjectsOfKind(e, TObjectKind::Procedure); }},
        {u"sys.columns", Columns},
        {u"sys.parameters", Parameters},
        {u"sys.indexes", Indexes},
        {u"sys.index_columns", IndexColumns},
        {u"sys.types", Types},
        {u"sys.databases", Databases},
    };
    for (const auto& [viewName, build] : views) {
        if (SameName(viewName, name.Text()))
            return build(environment);
    }
    return std::nullopt;
}

} // namespace korvale::testdb
