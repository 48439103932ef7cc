#pragma once

// The definitions of tables, views, procedures and functions, by name. Thread-safe.

#include "database/engine/syntax/Statement.h"

#include <QMap>

#include <atomic>
#include <mutex>

namespace korvale::testdb {

// SQLite knows a table as StoredName and its columns as c0, c1 and so on.
struct TTable : TTableDefinition {
    QString StoredName = {};
    // Outside every transaction, like SQL Server's.
    std::shared_ptr<std::atomic<std::int64_t>> NextIdentity = {};

    // Raises an error if there is no such column.
    int ColumnIndex(const QString& name) const;
    // -1 if there is none.
    int IdentityColumn() const;
    const TIndex* PrimaryKey() const;
};

using TTablePtr = std::shared_ptr<const TTable>;

QString StoredColumnName(std::size_t index);

struct TObject {
    int Id = 0;
    TTablePtr Table = {};
    std::shared_ptr<const TRoutine> Routine = {};

    explicit operator bool() const { return Id != 0; }
    TObjectKind Kind() const { return Table ? TObjectKind::Table : Routine->Kind; }
    QString Name() const { return Table ? Table->Object.Name : Routine->Object.Name; }
    // As in sys.objects: "U", "V", "P", "FN", "IF".
    QString TypeCode() const;
};

class TCatalog {
public:
    using TObjects = QMap<QString, TObject>;

    // An empty object if there is none.
    TObject Find(const QString& name) const;
    void Put(const TObject& object);
    void Remove(const QString& name);

    // A copy costs nothing.
    TObjects All() const;
    void Restore(const TObjects& objects);

private:
    mutable std::mutex FMutex;
    TObjects FObjects;
};

} // namespace korvale::testdb
