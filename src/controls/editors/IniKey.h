#pragma once

// `IniKeyType` and `IniKeyName`: where in the host's settings lists a control keeps its value between runs.

#include "common/settings/KeyTypeLists.h"
#include "controls/base/EventGuard.h"

namespace korvale {

class TIniKey {
public:
    TIniKeyType IniKeyType() const { return FIniKeyType; }
    void SetIniKeyType(TIniKeyType type) { FIniKeyType = type; }
    const QString& IniKeyName() const { return FIniKeyName; }
    void SetIniKeyName(const QString& name) { FIniKeyName = name; }

protected:
    /// The stored text, or nothing if it would leave `current` as it is.
    std::optional<QString> ReadSetting(const QString& current) const
    {
        const QString stored = GetKeyTypeValue(FIniKeyType, FIniKeyName, current);
        return stored == current ? std::nullopt : std::optional(stored);
    }

    /// For a destructor.
    void WriteSetting(const QString& text) const noexcept
    {
        Guarded([&] { SetKeyTypeValue(FIniKeyType, FIniKeyName, text); });
    }

private:
    TIniKeyType FIniKeyType = TIniKeyType::ktNone;
    QString FIniKeyName;
};

} // namespace korvale
