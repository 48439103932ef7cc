#pragma once

// Operations on SQL texts and datasets that need no object of their own.

#include <QString>

namespace korvale {

class TdbFunctions {
public:
    TdbFunctions() = delete;

    /// Whether the default database has such a row; false after any error. Both arguments are SQL of the program's
    /// own, and `where` may be empty.
    static bool IsRecordExists(const QString& from, const QString& where);
};

} // namespace korvale
