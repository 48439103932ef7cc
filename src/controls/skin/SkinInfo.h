#pragma once

// What the skin manager tells a control about its look, and the interface through which it does.

#include <QString>

namespace korvale {

class TSkinPainter;

struct TnvSkinInfo {
    bool FUseColorScheme = true; ///< No skin is on, so the control paints with the colour scheme's defaults.
    bool FIsInitialized = false; ///< For the host's use.
    bool FEnabled = false; ///< A skin is on for this control.
    QString FName;
    void* FResInstance = nullptr;
    const TSkinPainter* FPainterRef = nullptr; ///< Lives as long as the process.

    void Clear() { *this = TnvSkinInfo{true, FIsInitialized, false, {}, nullptr, nullptr}; }
    bool GetEnabled() const { return FEnabled; }
    bool GetUseColorScheme() const { return FUseColorScheme; }

    /// The painter to paint with, or null when the control paints itself.
    const TSkinPainter* ActivePainter() const { return FEnabled ? FPainterRef : nullptr; }
};

class InvSkinSupport {
public:
    virtual ~InvSkinSupport() = default;
    virtual void SetSkinInfo(const TnvSkinInfo& skinInfo) = 0;
};

/// The skin information as of TnvSkinManager::Initialize.
inline TnvSkinInfo& GlobalSkinInfo()
{
    static TnvSkinInfo skinInfo;
    return skinInfo;
}

} // namespace korvale
