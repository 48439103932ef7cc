#pragma once

// Values to look for in some fields of a dataset: what Locate seeks, and what ties a detail to its master.

#include "dataset/DataSetTypes.h"
#include "dataset/Field.h"

namespace korvale {

class TRecordKey {
public:
    /// Throws EDatabaseError unless there is one value for each field, and at least one.
    TRecordKey(const std::vector<TField*>& fields, const QVariantList& values, TLocateOptions options = {});

    /// Whether the record that the fields show has the values. Null matches Null; a value that its field
    /// cannot hold matches nothing.
    bool Matches() const;

private:
    struct TPart {
        const TField* Field;
        std::optional<QVariant> Value;
    };

    bool Matches(const TPart& part) const;

    std::vector<TPart> FParts;
    TLocateOptions FOptions;
};

} // namespace korvale
