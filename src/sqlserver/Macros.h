#pragma once

// Macros: `&Name` in a statement stands for a piece of SQL that the program gives. What a user types goes into
// a parameter, never into a macro. An "&" that touches an operand on its left or a blank on its right is the operator.

#include "dataset/Items.h"

namespace korvale {

struct TMacro {
    QString Name;
    QString Value{};
    /// An inactive macro stands for nothing.
    bool Active = true;
};

class TMacros : public TItems<TMacro> {
public:
    /// Without regard to case.
    TMacro* FindMacro(const QString& name) const;
    /// Throws EDatabaseError when there is none.
    TMacro& MacroByName(const QString& name) const;

    /// Makes the list hold the macros of `sql`. Those that stay keep their values.
    void Scan(const QString& sql);
    QString Expand(const QString& sql) const;
};

} // namespace korvale
