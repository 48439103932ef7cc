#pragma once

// What the host keeps of a filter dialog, as one comma text:
//
//     "Filter=(anQty = (gdtInteger) 5)",SearchField=Naziv,"Grid fields=acCode,0,70,acName,1,160"

#include <QString>

namespace korvale {

class TVoGrid;

struct TVoSavedFilter {
    QString Storage;
    QString SearchField = {}; ///< The column's caption.
    QString GridLayout = {};

    /// A text that has neither of the first two items is a bare storage string.
    static TVoSavedFilter FromText(const QString& text);
    QString ToText() const;
};

/// The comma text of each column's field name, position and width.
QString GetGridLayout(const TVoGrid& grid);

/// Stops at a field that the grid does not have, and skips what is not a number.
void ApplyGridLayout(TVoGrid& grid, const QString& layout);

} // namespace korvale
