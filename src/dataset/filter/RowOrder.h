#pragma once

// The order that a dataset's index field names describe. Rows with equal keys keep the order they had.

#include "dataset/Fields.h"
#include "dataset/storage/RowStore.h"

namespace korvale {

class TRowOrder {
public:
    using TValueReader = std::function<QVariant(TRowId, const TField&)>;

    /// Null for a blank list. Throws EDatabaseError for an unknown field.
    static std::unique_ptr<TRowOrder> Parse(const QString& indexFieldNames, const TFields& fields, TValueReader reader);

    void Sort(std::vector<TRowId>& rows) const;
    /// Where `row` belongs among the sorted `rows`: as near to `preferred` as its key allows.
    int PositionFor(TRowId row, const std::vector<TRowId>& rows, int preferred) const;

private:
    struct TKey {
        const TField* Field = nullptr;
        bool Descending = false;
        Qt::CaseSensitivity Sensitivity = Qt::CaseSensitive;
    };

    static TKey ParseKey(QString item, const TFields& fields);
    std::vector<QVariant> KeyValues(TRowId row) const;
    bool Precedes(const QVariant* left, const QVariant* right) const;

    std::vector<TKey> FKeys;
    TValueReader FReader;
};

} // namespace korvale
