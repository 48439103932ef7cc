#pragma once

// Makes a dialog modal to the host's own windows too, of which Qt knows nothing, and shows it with the normal cursor:
// while the dialog waits for the user, no busy cursor of the work that opened it stands over it. Let it live while the
// dialog is shown.

#include "platform/Display.h"

#include <QCursor>
#include <QList>

class QWidget;
class QWindow;

namespace korvale {

// Lifts the busy cursors for as long as it lives, and puts them back as they were.
class TUsersTurn {
public:
    TUsersTurn();
    ~TUsersTurn();
    Q_DISABLE_COPY_MOVE(TUsersTurn)

private:
    QList<QCursor> FLifted; // the innermost first
};

class THostModality {
public:
    explicit THostModality(QWidget& dialog);
    ~THostModality();
    Q_DISABLE_COPY_MOVE(THostModality)

private:
    std::optional<THostWindowsLock> FHostWindows{std::in_place};
    std::unique_ptr<QWindow> FOwner;
    TUsersTurn FUsersTurn;
};

} // namespace korvale
