/*
 * Turns a compiler's mangled type name into a readable one, falling back on the raw name when
 * demangling fails.
 */
#include "platform/TypeName.h"

#include "platform/Handle.h"

#include <cstdlib>
#include <cxxabi.h>

namespace korvale {

QString TypeName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence std::free.
    const THandle<char, std::free> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    const QString name = QString::fromLatin1(demangled ? demangled.get() : type.name());
    // The search stops at "<", so a "::" inside template arguments does not count; without "<",
    // left(-1) keeps the whole name.
    const qsizetype scopeEnd = name.left(name.indexOf(u'<')).lastIndexOf(u"::");
    return scopeEnd < 0 ? name : name.mid(scopeEnd + 2);
}

} // namespace korvale
