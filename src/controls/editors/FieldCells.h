#pragma once

// How an editor in a cell finds the field behind it: the model of a data-aware view implements this.

class QModelIndex;

namespace korvale {

class TField;

class IFieldCells {
public:
    /// Null for a column that shows no field.
    virtual TField* FieldOf(const QModelIndex& cell) const = 0;

protected:
    ~IFieldCells() = default;
};

} // namespace korvale
