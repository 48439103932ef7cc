/*
 * Finds columns, indexes and objects by name for the rest of the engine. The catalogue files
 * objects under their lower-case names and holds one mutex during each access. All and Restore
 * exchange the whole map, which is how a transaction takes a snapshot and later puts it back.
 */
#include "database/engine/storage/Catalog.h"

#include "database/engine/Errors.h"

namespace korvale::testdb {

int TTable::ColumnIndex(const QString& name) const
{
    const auto found = std::ranges::find_if(Columns, [&](const auto& column) { return SameName(column.Name, name); });
    if (found == Columns.end())
        errors::InvalidColumn.Raise(name);
    return int(found - Columns.begin());
}

int TTable::IdentityColumn() const
{
    for (std::size_t column = 0; column < Columns.size(); ++column) {
        if (Columns[column].Identity)
            return int(column);
    }
    return -1;
}

const TIndex* TTable::PrimaryKey() const
{
    const auto found = std::ranges::find(Indexes, TIndexKind::PrimaryKey, &TIndex::Kind);
    return found == Indexes.end() ? nullptr : &*found;
}

QString StoredColumnName(std::size_t index)
{
    return u'c' + QString::number(index);
}

QString TObject::TypeCode() const
{
    // Indexed by the enumerator's value, so the order must follow TObjectKind.
    static constexpr const char16_t* codes[] = {u"U", u"V", u"P", u"FN", u"IF"};
    return QString::fromUtf16(codes[int(Kind())]);
}

TObject TCatalog::Find(const QString& name) const
{
    const std::scoped_lock lock(FMutex);
    // An unknown name yields a default TObject, whose Id of 0 makes it test as false.
    return FObjects.value(name.toLower());
}

void TCatalog::Put(const TObject& object)
{
    const std::scoped_lock lock(FMutex);
    FObjects.insert(object.Name().toLower(), object);
}

void TCatalog::Remove(const QString& name)
{
    const std::scoped_lock lock(FMutex);
    FObjects.remove(name.toLower());
}

TCatalog::TObjects TCatalog::All() const
{
    const std::scoped_lock lock(FMutex);
    // QMap shares its data until one side changes, so later changes here leave the snapshot as it
    // was.
    return FObjects;
}

void TCatalog::Restore(const TObjects& objects)
{
    const std::scoped_lock lock(FMutex);
    FObjects = objects;
}

} // namespace korvale::testdb
