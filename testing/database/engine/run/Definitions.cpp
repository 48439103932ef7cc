/*
 * Carries out definition statements by running SQLite DDL and recording the result in a catalog.
 * TableSql and IndexSql write generated names, t plus the object id for a table, so user names
 * don't become SQLite identifiers. Creating a table or index runs the SQL before the catalog
 * changes, so a failed statement leaves the catalog as it was. Table variables live in the current
 * frame instead, and DropLocalTables clears them when it ends.
 */
#include "database/engine/run/Definitions.h"

#include "database/engine/Errors.h"

namespace korvale::testdb {
namespace {

using namespace statements;

TCatalog& CatalogOf(TContext& context, const TObjectName& name)
{
    return name.IsTemporary() ? context.Temporary : context.Shared.Catalog;
}

void RequireFreeName(const TContext& context, const TObjectName& name)
{
    // An empty schema counts as dbo; any other is refused even if the name is free.
    if (!name.Schema.isEmpty() && !SameName(name.Schema, u"dbo"))
        errors::Unsupported.Raise(u"The schema "_s + name.Schema);
    if (context.FindObject(name))
        errors::ObjectExists.Raise(name.Name);
}

QString StoredColumns(const TTable& table, const QStringList& names)
{
    QStringList columns;
    for (const QString& name : names)
        columns += StoredColumnName(table.ColumnIndex(name));
    return columns.join(u',');
}

QString IndexSql(const TTable& table, std::size_t position)
{
    const TIndex& index = table.Indexes[position];
    const bool unique = index.Kind != TIndexKind::Plain;
    // The position keeps names apart within a table: the third index of t7 is t7_2.
    const QString name = u"%1_%2"_s.arg(table.StoredName).arg(position);
    QString sql = u"CREATE %1 INDEX %2 ON %3 (%4);"_s.arg(
        unique ? u"UNIQUE"_s : QString(), name, table.StoredName, StoredColumns(table, index.Columns));

    // For SQLite no NULL equals another, so a second index keeps them unique too.
    QStringList terms;
    bool nullable = false;
    for (const QString& columnName : index.Columns) {
        const int column = table.ColumnIndex(columnName);
        nullable = nullable || table.Columns[column].Nullable;
        // SQLite reads 9e999 as infinity, so a second row (1, NULL) meets the first as (1,
        // infinity) and is refused. The collation is repeated because a function's result doesn't
        // inherit that of its column.
        terms += u"ifnull(%1, 9e999)%2"_s.arg(StoredColumnName(column), CollateClause(table.Columns[column].Type));
    }
    // NewTable has already made primary key columns not nullable, so a primary key needs no second
    // index.
    if (unique && nullable)
        sql += u"CREATE UNIQUE INDEX %1_null ON %2 (%3);"_s.arg(name, table.StoredName, terms.join(u','));
    return sql;
}

QString ForeignKeySql(const TContext& context, const TTable& table, const TForeignKey& key)
{
    // A table that refers to itself isn't in the catalog yet, so the definition in hand serves as
    // the parent.
    const TTablePtr other = SameName(key.Parent.Name, table.Object.Name) ? nullptr : context.RequireTable(key.Parent);
    const TTable& parent = other ? *other : table;
    const QStringList parentColumns =
        key.ParentColumns.isEmpty() && parent.PrimaryKey() ? parent.PrimaryKey()->Columns : key.ParentColumns;
    return u"FOREIGN KEY (%1) REFERENCES %2 (%3)%4"_s.arg(
        StoredColumns(table, key.Columns), parent.StoredName, StoredColumns(parent, parentColumns), key.Actions);
}

// The SQL has neither NOT NULL nor CHECK clauses, so SQLite doesn't enforce them.
// RequireChecksHold tests the checks with a query.
QString TableSql(const TContext& context, const TTable& table)
{
    QStringList parts;
    for (const TColumnDefinition& column : table.Columns) {
        // While parts holds columns alone, its size is the current position, so foreign keys must
        // come after this loop. In a, b, a the name a has one index but two positions, and one of
        // them fails this test.
        if (table.ColumnIndex(column.Name) != parts.size())
            errors::ColumnTwice.Raise(column.Name, table.Object.Name);
        parts += StoredColumnName(parts.size()) + CollateClause(column.Type);
    }
    for (const TForeignKey& key : table.ForeignKeys)
        parts += ForeignKeySql(context, table, key);
    QString sql = u"CREATE %1 TABLE %2 (%3);"_s.arg(
        table.Object.IsTemporary() ? u"TEMP"_s : QString(), table.StoredName, parts.join(u','));
    for (std::size_t index = 0; index < table.Indexes.size(); ++index)
        sql += IndexSql(table, index);
    return sql;
}

TTablePtr NewTable(const TTableDefinition& definition, int id)
{
    // The identity counter sits behind a shared pointer, so the copy of the table that CREATE
    // INDEX makes goes on with the same count.
    TTable table{
        definition, u't' + QString::number(id), std::make_shared<std::atomic<std::int64_t>>(definition.IdentitySeed)};
    if (const TIndex* key = table.PrimaryKey()) {
        for (const QString& column : key->Columns)
            table.Columns[table.ColumnIndex(column)].Nullable = false;
    }
    return std::make_shared<const TTable>(std::move(table));
}

QString NounOf(TObjectKind kind)
{
    // The order must match TObjectKind. Two kinds share the noun function, so DROP FUNCTION fits
    // either.
    static constexpr const char16_t* nouns[] = {u"table", u"view", u"procedure", u"function", u"function"};
    return QString::fromUtf16(nouns[int(kind)]);
}

} // namespace

void Execute(TContext& context, const TCreateTable& create)
{
    const TObjectName& name = create.Definition.Object;
    const bool isVariable = name.Name.startsWith(u'@');
    if (isVariable && context.FindObject(name))
        return; // its DECLARE stands in a loop
    context.Transaction.Atomically(name, [&] {
        RequireFreeName(context, name);
        // The number comes from state that sessions share, which keeps stored names apart even for
        // temporary tables of the same name.
        const int id = context.Shared.NextObjectId++;
        const TObject object{id, NewTable(create.Definition, id)};
        context.Storage.Execute(TableSql(context, *object.Table));
        if (isVariable) {
            context.Frames.back().TableVariables.insert(name.Name.toLower(), object);
            return;
        }
        CatalogOf(context, name).Put(object);
        // RunInFrame drops the listed tables when a procedure ends, while those of a batch stay
        // for the next one.
        if (name.IsTemporary())
            context.Frames.back().TemporaryTables += name.Name;
    });
}

void Execute(TContext& context, const TCreateIndex& create)
{
    context.Transaction.Atomically(create.Table, [&] {
        // A published table is const, so the index goes into a copy that replaces the entry under
        // the same id.
        auto table = std::make_shared<TTable>(*context.RequireTable(create.Table));
        table->Indexes.push_back(create.Index);
        // Rows already present can break a unique index. Without this translation Guarded would
        // raise Referenced instead.
        try {
            context.Storage.Execute(IndexSql(*table, table->Indexes.size() - 1));
        } catch (const EConstraint&) {
            errors::DuplicateForIndex.Raise(table->Object.Name, create.Index.Name);
        }
        CatalogOf(context, create.Table).Put({context.FindObject(create.Table).Id, table});
    });
}

void Execute(TContext& context, const TCreateRoutine& create)
{
    const TRoutine& routine = *create.Routine;
    // Binding lets an invalid view query fail before the view is stored.
    if (routine.Kind == TObjectKind::View)
        TBinder(context).Bind(*routine.Query);
    context.Transaction.Atomically(routine.Object, [&] {
        const TObject existing = context.FindObject(routine.Object);
        if (!existing && create.MustExist)
            errors::InvalidObject.Raise(routine.Object.Text());
        // Replacement needs MayExist and the same kind: a view over a procedure's name still
        // raises ObjectExists.
        if (!existing || !create.MayExist || existing.Kind() != routine.Kind)
            RequireFreeName(context, routine.Object);
        CatalogOf(context, routine.Object)
            .Put({existing ? existing.Id : context.Shared.NextObjectId++, {}, create.Routine});
    });
}

void Execute(TContext& context, const TDrop& drop)
{
    for (const TObjectName& name : drop.Objects) {
        context.Transaction.Atomically(name, [&] {
            const TObject object = context.FindObject(name);
            if (!object && drop.IfExists)
                return;
            // IfExists forgives a missing object but not one of another kind.
            if (!object || NounOf(object.Kind()) != drop.Noun)
                errors::CannotDrop.Raise(drop.Noun, name.Text());
            if (object.Table)
                context.Storage.Execute(u"DROP TABLE "_s + object.Table->StoredName);
            CatalogOf(context, name).Remove(name.Name);
        });
    }
}

// Scope guards call this, possibly while an exception unwinds, so nothing may escape it.
void DropLocalTables(TContext& context, const TFrame& frame, bool isBatch) noexcept
{
    QList<TObject> objects = frame.TableVariables.values();
    for (const QString& name : isBatch ? QStringList() : frame.TemporaryTables) {
        // The object is fetched before its entry goes, because the SQL below needs the stored
        // name.
        objects += context.Temporary.Find(name);
        context.Temporary.Remove(name);
    }
    for (const TObject& object : objects) {
        try {
            if (object.Table)
                context.Storage.Execute(u"DROP TABLE IF EXISTS "_s + object.Table->StoredName);
        } catch (const std::exception&) {
            // SQLite drops nothing while a query runs, as when a function ends. The table then goes with the session.
        }
    }
}

} // namespace korvale::testdb
