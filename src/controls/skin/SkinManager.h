#pragma once

// Decides whether the user interface is drawn with a skin or with the colour scheme, and tells every registered
// control which applies. A control that is destroyed is forgotten. For the user-interface thread only.

#include "controls/skin/SkinDefaults.h"
#include "controls/skin/SkinInfo.h"

#include <QList>

#include <memory>

class QObject;
class QWidget;

namespace korvale {

class TEditStyleController;
class TnvSkinManagerBase;
class TnvThreadBase;
class TSkinFormController;

class TnvSkinManager {
public:
    TnvSkinManager() = delete;

    /// The host's start-up call: sets the colour scheme and, if the settings enable skins, loads the user's on a
    /// thread. `newVersionThread`, which may be null, is resumed afterwards, with the skin's number as its CustomID if
    /// the database lacks that skin.
    static void Initialize(std::shared_ptr<TnvThreadBase> newVersionThread, TnvSkinScheme skinScheme);

    /// Switches to the skin in `stream`, or switches skins off if it holds none.
    static void ApplyNewSkin(const QByteArray& stream, const QString& skinName);

    /// Switches a skin that is on off and on again.
    static void Refresh();

    /// Forgets all controls and returns the application to its own look.
    static void Release();

    /// Remembers a control that implements InvSkinSupport and tells it the current skin. Call it from the constructor
    /// of the class that implements SetSkinInfo, or later.
    static void AddSpecialControl(QObject* control);

    /// An editor or label has `controller` while no skin is on, and none while one is.
    static void AddStyleController(QWidget* control, TEditStyleController* controller);

    /// Remembers the colour of each scroll box in and below `control`, which takes the skin's while one is on.
    static void StoreControls(QWidget* control);

    static void DisableSkin(QWidget* control);
    static void DisableSkin(const QList<QWidget*>& controls);
    static void EnableSkin(QWidget* control);
    static bool IsSkinDisabled(const QObject* control);

    /// `component` may be null.
    static TnvSkinInfo ReadSkinInfo(const QObject* component);

    /// False as soon as the settings enable skins, even before one is loaded.
    static bool UseColorScheme(const QObject* component);

    /// Null for a form that has no window yet.
    static TSkinFormController* FormSkinControllerCreate(QWidget* form);
    static bool FormSkinControllerFind(QWidget* control, TSkinFormController*& controller);
    static void FormSkinControllerRemove(TSkinFormController* controller);

    // These apply the built-in default colour skin, which nothing switches on; see IsDefaultSkinEnabled.
    static void DefaultSkinAdjustAllComponents(QWidget*) { }
    static void DefaultSkinAdjustAllComponentsColor(QWidget*) { }
    static void DefaultSkinAdjustOneComponent(QObject*) { }
    static void DefaultSkinAdjustOneComponentColor(QObject*) { }

    static TnvSkinManagerBase& GetInstance();
};

/// Switches the skin that was loaded last on or off, and restyles every open form.
void EnableSkins(bool enabled);

bool SkinsEnabledInIni();

constexpr bool IsDefaultSkinEnabled()
{
    return false;
}

} // namespace korvale
