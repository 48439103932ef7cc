#pragma once

// How an editor in a cell finds the field behind it, and tells the cell how to show what it put there: the model of
// a data-aware view implements this.

class QModelIndex;
class QString;

namespace korvale {

class TField;

class IFieldCells {
public:
    /// Null for a column that shows no field.
    virtual TField* FieldOf(const QModelIndex& cell) const = 0;

    /// Shows `text` in the cell in place of its value's text, for as long as its record is being edited and its
    /// field keeps the value. Does nothing unless the record of the cell is being edited.
    virtual void SetEditingDisplayText(const QModelIndex& cell, const QString& text) = 0;

protected:
    ~IFieldCells() = default;
};

} // namespace korvale
