#pragma once

// The fields of a dataset, in order. Names are compared without regard to case.

#include "dataset/Field.h"
#include "dataset/Items.h"

#include <QStringList>

namespace korvale {

/// The names of a list such as "acKey; anNo", trimmed, without empty ones.
QStringList SplitFieldNames(const QString& fieldNames);

class TFields : public TItems<TField> {
public:
    TField* FindField(const QString& name) const;
    /// Throws EDatabaseError when there is none.
    TField& FieldByName(const QString& name) const;
    /// The fields of a ";"-separated list of names; throws for an unknown one.
    std::vector<TField*> FieldList(const QString& fieldNames) const;
    QStringList FieldNames() const;
    int IndexOf(const TField& field) const;

private:
    friend class TDataSet;
};

} // namespace korvale
