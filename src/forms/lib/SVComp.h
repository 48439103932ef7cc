#pragma once

// The component helper of the product family: it moves the focus, and reads and writes the value of any editor.
// Nothing here raises.

#include "controls/helpers/Comp.h"

#include <QVariant>

namespace korvale {

class TRadioGroup;

class TnvSVComp : public TnvComp {
public:
    static bool CanFocus(const QObject* sender);
    /// Tells whether the control has the focus of its window afterwards.
    static bool Focus(QObject* sender, bool checkIfFocused);

    /// A field of the focused record of a data-aware grid; for a blank name, its focused cell. Else Unassigned.
    static QVariant FocusedValue(QObject* grid, const QString& fieldName);
    /// The value of that item; for an index out of range, of the selected one. Unassigned if none is selected.
    static QVariant SelectedValue(const TRadioGroup& radioGroup, int index);

    /// Unassigned for a component that has no value, Null if reading it fails.
    static QVariant ValueRead(QObject* component);
    /// True only where a check box or a text editor took a value that is not blank, or a radio group an index.
    /// An index is an 8-bit, a signed 16-bit or a signed 64-bit integer; an `int` is an item's value.
    static bool ValueWrite(QObject* component, const QVariant& value);
};

} // namespace korvale
