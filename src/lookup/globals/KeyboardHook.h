#pragma once

// Watches the application's keys and swallows none. It tells all lookup combo boxes when Shift, Ctrl or Alt goes down
// or up, and turns a digit or letter pressed with one of them in a lookup combo box into the host's shortcut.

#include <QObject>

class QKeyEvent;

namespace korvale {

class TVoKeyboardHook : public QObject {
public:
    /// Installed for as long as it lives.
    TVoKeyboardHook();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowModifiers(const QKeyEvent& key);
    void SetModifierState(Qt::KeyboardModifiers state);

    Qt::KeyboardModifiers FModifierState;
};

} // namespace korvale
