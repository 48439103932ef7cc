#pragma once

// A command of a form, which menus, buttons and shortcuts trigger. Its work belongs in OnExecute: a slot on the signal
// `triggered` would run even when Execute refuses.

#include <QAction>

#include <functional>

namespace korvale {

class TnvAction : public QAction {
    Q_OBJECT

public:
    explicit TnvAction(QObject* owner = nullptr);

    /// Updates the action and, if it is then enabled and allowed, calls OnExecute. Tells whether it did.
    bool Execute();
    /// Calls OnUpdate, which sets whether the action is enabled and visible.
    void Update();

    QString Category;
    std::function<void()> OnExecute;
    std::function<void()> OnUpdate;

protected:
    virtual bool IsAllowed() { return true; }

private:
    // So that connecting to one of these by the action's own class does not compile.
    using QAction::toggled;
    using QAction::triggered;

    void Triggered();
    bool MayRun();
    bool Run();
};

} // namespace korvale
