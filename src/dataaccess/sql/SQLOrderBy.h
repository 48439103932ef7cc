#pragma once

// A sort list whose entries have weights, so that orders from several origins can be merged into one ORDER BY.

#include "platform/StringList.h"

namespace korvale {

enum class TVoSortDirection { dsdAscending, dsdDescending };

/// From 1 to 4; 4 sorts first.
using TVoSortFieldWeight = int;

struct TVoSortField {
    QString FieldName;
    TVoSortDirection SortDirection = TVoSortDirection::dsdAscending;
    TVoSortFieldWeight Weight = 3;
    /// An expression that is sorted by in the field's place; empty for none.
    QString SpecialOrder{};

    bool operator==(const TVoSortField&) const = default;
};

struct TVoSQLOrderBy {
    QList<TVoSortField> Fields;

    void Init() { Clear(); }
    void Clear() { Fields.clear(); }
    void Assign(const TVoSQLOrderBy& orderBy) { *this = orderBy; }
    int Count() const { return static_cast<int>(Fields.size()); }
    /// Without regard to case; a name without a table prefix matches that name under any prefix. -1 when absent.
    int IndexOf(const QString& fieldName) const;

    /// A field that is present keeps its place and the higher of the two weights, and takes the rest.
    void AddField(const QString& fieldName, TVoSortDirection direction = TVoSortDirection::dsdAscending,
        TVoSortFieldWeight weight = 3, const QString& specialOrder = {});
    /// Adds each field, then sorts by weight.
    void AddOrderBy(const TVoSQLOrderBy& orderBy);
    /// Drops an entry whose special order is of a field that an earlier entry sorts by.
    void RemoveDuplicates();
    void SortByWeight();

    /// The list for an ORDER BY, after sorting by weight. `fieldMappings` holds name=expression lines.
    QString ToSQL(const TStringList& fieldMappings = {}, bool ignoreSpecialOrder = false);
    void FromSQL(const QString& orderBy);

    // Document keys begin with a two-digit year, so they sort rightly only with their century in front.

    /// Gives the entries "acKey" and "acKeyView" their special order and this direction, if `isDocType`.
    void FillKey2Fields(bool oracle, bool isDocType, TVoSortDirection direction);
    /// The expression that puts the century before the field.
    static QString GetSpecialOrder(const QString& fieldName, bool oracle);
    /// The field of such an expression; any other text as it is.
    static QString GetFieldName(const QString& specialOrder);
    /// The key with its century, to be compared with such an expression.
    static QString GetKeyValue4Filter(const QString& key);

    bool operator==(const TVoSQLOrderBy&) const = default;
};

} // namespace korvale
