#pragma once

// Names of forms, each once and in lower case.

#include <QStringList>

namespace korvale {

class TFormsStringList {
public:
    /// Returns the name's index.
    int Add(const QString& name)
    {
        if (IndexOf(name) < 0)
            FNames << name.toLower();
        return IndexOf(name);
    }

    /// -1 for a name that is absent.
    int IndexOf(const QString& name) const { return int(FNames.indexOf(name.toLower())); }
    int Count() const { return int(FNames.size()); }

private:
    QStringList FNames;
};

} // namespace korvale
