#pragma once

// Holds the user's skin, gives it to the controls of forms that use the colour scheme, and keeps named skins for each
// user in tSV_UserSetting. Errors of the database or the XML are raised, and leave the skin as it was.

#include "controls/skin/user/Skin.h"

#include <QPointer>
#include <QStringList>

class QWidget;

namespace korvale {

class TEditFrame;
class TnvCustomButton;
class TnvCustomPanel;
class TnvcxGrid;
class TnvcxTreeList;

/// The host sets these before skins are read or saved.
struct TSkinUserSettings {
    QString UserId;
    bool AllowSharedSkin = false; ///< A skin that the user lacks is replaced by anybody's "Solvarin KM".
};

TSkinUserSettings& SkinUserSettings();

class TnvSkinController {
public:
    /// With the default skin.
    TnvSkinController() { LoadDefaultSkin(); }

    /// To the editors, grids, tree lists, buttons and menus of `owner` and of the containers in it, but not to other
    /// forms. Does nothing unless `owner` uses the colour scheme.
    void ApplySkin(QObject& owner) const;

    void ApplySkinToEditor(TEditFrame& editor) const;
    void ApplySkinToGrid(TnvcxGrid& grid) const;
    void ApplySkinToTree(TnvcxTreeList& tree) const;
    void ApplySkinToButton(TnvCustomButton& button) const;
    /// A menu, a menu bar or a tool bar.
    void ApplySkinToMenu(QWidget& menu) const;
    void ApplySkinToPanel(TnvCustomPanel& panel) const;
    /// Page controls keep their own look.
    void ApplySkinToPageControl(QWidget&) const { }

    void LoadDefaultSkin() { Skin.LoadDefaults(ExcludedTouchScreen); }
    void LoadUserSkin(const QString& skinName) { LoadFromDatabase(skinName); }
    /// For a name that is not there, the shared skin if it is allowed, or else the default one.
    void LoadFromDatabase(const QString& skinName);
    void SaveToDatabase(const QString& skinName) const;
    void DeleteSkin(const QString& skinName) const;
    bool SkinExists(const QString& skinName) const;
    /// The default skin's name, then the user's.
    QStringList Skins() const;

    void LoadFromFile(const QString& fileName);
    void SaveToFile(const QString& fileName) const;

    TnvSkin Skin;
    /// ApplySkin skips these, and what is inside them.
    QList<QPointer<QObject>> ExcludedComponents;
    /// The default skin leaves the heights of the fonts alone.
    bool ExcludedTouchScreen = false;

private:
    void ApplySkinToComponent(QObject& component) const;
    void ApplySkinToCaption(TEditFrame& editor) const;
};

/// For the user-interface thread.
TnvSkinController& GetSkinController();

} // namespace korvale
