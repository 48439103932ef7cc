#pragma once

// The classes of properties that a grid column can be given by name.

#include "controls/editors/EditProperties.h"

namespace korvale {

struct TEditPropertiesClass {
    QString ClassName;
    QString Description; ///< A short name, "|" and a sentence.
    std::function<std::shared_ptr<TEditProperties>()> Create;
};

/// Starts with the classes of this folder; higher floors append theirs.
QList<TEditPropertiesClass>& RegisteredEditProperties();

/// Null for a name that is not registered.
std::shared_ptr<TEditProperties> CreateEditProperties(const QString& className);

} // namespace korvale
