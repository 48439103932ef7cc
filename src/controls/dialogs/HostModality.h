#pragma once

// Makes a dialog modal to the host's own windows too, of which Qt knows nothing. Let it live while the dialog is shown.

#include "platform/Display.h"

class QWidget;
class QWindow;

namespace korvale {

class THostModality {
public:
    explicit THostModality(QWidget& dialog);
    ~THostModality();
    Q_DISABLE_COPY_MOVE(THostModality)

private:
    std::optional<THostWindowsLock> FHostWindows{std::in_place};
    std::unique_ptr<QWindow> FOwner;
};

} // namespace korvale
