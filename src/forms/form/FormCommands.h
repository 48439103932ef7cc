#pragma once

// The actions and popup menus that every form has, known by their names. Most actions do nothing until a descendant or
// the host gives them an OnExecute:
//
//     alCommon->Action(u"actHelp").OnExecute = [this] { btnRulesClick(); };

#include "forms/actions/Action.h"

#include <QMenu>
#include <QPointer>

namespace korvale {

class TImageList;
class TMainModalForm;

class TFormCommands : public QObject {
    Q_OBJECT

public:
    explicit TFormCommands(TMainModalForm& form);

    // Both raise EArgumentException for an unknown name. A menu's item that has no action is found as one too.
    TnvAction& Action(QStringView name) const;
    QMenu& Menu(QStringView name) const;

    /// Executes the action whose shortcut the key is, and tells whether one ran.
    bool ExecuteShortcut(const QKeyEvent& key) const;

    TImageList* const ilCommon;

private:
    TnvAction& AddAction(TnvAction* action, QStringView name, QStringView caption);
    void CreateActions();
    void CreateHelpItems();
    QMenu& AddMenu(QStringView name, QMenu* parent, std::initializer_list<QStringView> items);
    void CreateMenus();
    void BindActions();
    void BindUpdates();

    void SetUpAuthorization();
    void CopySettings();
    void ReviewDatasets();
    void ShowSqlProfiler();
    void GoToOrigin(const TnvAction& item);

    TMainModalForm& FForm;
    QList<TnvAction*> FActions;
    QList<QMenu*> FMenus;
    QPointer<QWidget> FLogDock;
};

} // namespace korvale
