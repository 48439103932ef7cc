/*
 * Prepares one INSERT, UPDATE or DELETE for a table and runs it for each row given to Write. NULLs
 * are checked beforehand; the other rules are left to SQLite. When it refuses a row, Write
 * searches the unique indexes for a row with the same key, to raise an error that names the index
 * and the values.
 */
#include "database/engine/storage/TableWriter.h"

#include "database/engine/Errors.h"
#include "database/engine/values/Conversion.h"

namespace korvale::testdb {

using enum TStatementKind;

// Sql() reads FTable and FKind, so FCursor has to stay declared after them.
TTableWriter::TTableWriter(TStorage& storage, const TTable& table, TStatementKind kind)
    : FStorage(storage)
    , FTable(table)
    , FKind(kind)
    , FCursor(storage, Sql())
{
}

QString TTableWriter::Verb() const
{
    return FKind == Insert ? u"INSERT"_s : FKind == Update ? u"UPDATE"_s : u"DELETE"_s;
}

// The row's values are the first parameters, and its id is the last.
QString TTableWriter::Sql() const
{
    QStringList values;
    // With two columns, an insert gets "?,?" and an update "c0 = ?,c1 = ?", whose id is then the
    // third parameter.
    for (std::size_t column = 0; column < FTable.Columns.size(); ++column)
        values += FKind == Insert ? u"?"_s : StoredColumnName(column) + u" = ?"_s;
    if (FKind == Insert)
        return u"INSERT INTO %1 VALUES (%2)"_s.arg(FTable.StoredName, values.join(u','));
    if (FKind == Update)
        return u"UPDATE %1 SET %2 WHERE rowid = ?"_s.arg(FTable.StoredName, values.join(u','));
    return u"DELETE FROM %1 WHERE rowid = ?"_s.arg(FTable.StoredName);
}

void TTableWriter::Write(const TRow& row, std::int64_t rowId)
{
    RequireValues(row);
    if (FKind == Insert) {
        FCursor.Restart(row);
    } else {
        // A delete has the id as its one parameter, so its row must be empty; otherwise the first
        // value would be bound as the id.
        TRow parameters = row;
        parameters.emplace_back(rowId);
        FCursor.Restart(parameters);
    }
    try {
        FCursor.Step();
    } catch (const EConstraint& refusal) {
        // EConstraint does not say which index was violated, so they are tried in order and the
        // first with a twin raises the error.
        if (!refusal.IsForeignKey) {
            for (const TIndex& index : FTable.Indexes)
                RequireUnique(index, row, rowId);
        }
        // A delete can only break keys that point at the row, hence the other word.
        RaiseConflict(FKind == Delete ? u"REFERENCE"_s : u"FOREIGN KEY"_s);
    }
}

void TTableWriter::RaiseConflict(const QString& constraint) const
{
    errors::Constraint.Raise(Verb(), constraint, FTable.Object.Name);
}

void TTableWriter::RequireValues(const TRow& row) const
{
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (!FTable.Columns[column].Nullable && IsNull(row[column]))
            errors::NullValue.Raise(FTable.Columns[column].Name, u"dbo."_s + FTable.Object.Name, Verb());
    }
}

void TTableWriter::RequireUnique(const TIndex& index, const TRow& row, std::int64_t rowId) const
{
    if (index.Kind == TIndexKind::Plain)
        return;
    // Leaves out the row itself, which an update may still find under its old key.
    QString sql = u"SELECT 1 FROM %1 WHERE rowid <> ?"_s.arg(FTable.StoredName);
    TRow parameters{rowId};
    QStringList texts;
    for (const QString& name : index.Columns) {
        const int column = FTable.ColumnIndex(name);
        // IS also matches NULL with NULL, where = would find nothing.
        sql += u" AND %1 IS ?"_s.arg(StoredColumnName(column));
        parameters.push_back(row[column]);
        // For the message alone: a key of 1 and NULL reads "1, <NULL>".
        const TValue text = Convert(row[column], FTable.Columns[column].Type, LongTextType);
        texts += IsNull(text) ? u"<NULL>"_s : std::get<QString>(text);
    }
    TCursor twin(FStorage, sql);
    twin.Restart(parameters);
    if (!twin.Step())
        return;
    (index.Kind == TIndexKind::Unique ? errors::DuplicateIndexRow : errors::DuplicateKey)
        .Raise(index.Name, FTable.Object.Name, texts.join(u", "),
            index.Kind == TIndexKind::PrimaryKey ? u"PRIMARY KEY"_s : u"UNIQUE KEY"_s);
}

} // namespace korvale::testdb
