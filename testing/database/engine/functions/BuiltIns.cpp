/*
 * Searches the four function tables in turn and returns a pointer into the first one that has the
 * name, or null.
 */
#include "database/engine/functions/BuiltIns.h"

namespace korvale::testdb {

const TBuiltIn* FindBuiltIn(const QString& name)
{
    for (const auto family : {SystemFunctions(), TextFunctions(), NumberFunctions(), DateFunctions()}) {
        for (const TBuiltIn& builtIn : family) {
            if (SameName(name, builtIn.Name))
                return &builtIn;
        }
    }
    return nullptr;
}

} // namespace korvale::testdb
