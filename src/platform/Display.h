#pragma once

// The screen, as a guest in someone else's process sees it.

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

namespace korvale {

struct TDisplay {
    QByteArray Platform; // For Qt's -platform option; empty leaves the choice to Qt.
    std::shared_ptr<void> Connection; // Keep it until Qt has its own: an X server resets when its last client goes.
};

// Where the calling thread could start showing windows, if anywhere. Qt ends the process when it cannot open its
// display, so that has to be known beforehand.
std::optional<TDisplay> FindDisplay();

// Disables the calling thread's windows for as long as it lives, which makes a dialog modal to a host that Qt knows
// nothing of. Only Windows can tell which they are.
class THostWindowsLock {
public:
    THostWindowsLock();
    ~THostWindowsLock();
    Q_DISABLE_COPY_MOVE(THostWindowsLock)

    // The handle of the one that was active, or 0.
    quintptr ActiveWindow() const { return FActiveWindow; }

    // Keeps the window above the one that was active.
    void Adopt(quintptr window) const;

private:
    quintptr FActiveWindow = 0;
    std::vector<quintptr> FDisabled;
};

} // namespace korvale
