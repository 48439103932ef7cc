#pragma once

// Class names at run time, for classes that are no QObject.

#include <QString>

#include <typeinfo>

namespace korvale {

// The name without its namespaces: TypeName(typeid(*field)) gives "TStringField".
QString TypeName(const std::type_info& type);

} // namespace korvale
