#include "controls/dialogs/HostModality.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace korvale {

TUsersTurn::TUsersTurn()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        FLifted << *cursor;
        QGuiApplication::restoreOverrideCursor();
    }
}

TUsersTurn::~TUsersTurn()
{
    // What the dialog's own handlers set, they have taken back.
    std::for_each(
        FLifted.rbegin(), FLifted.rend(), [](const QCursor& cursor) { QGuiApplication::setOverrideCursor(cursor); });
}

THostModality::THostModality(QWidget& dialog)
{
    if (!dialog.parentWidget() && FHostWindows->ActiveWindow() && QGuiApplication::platformName() == u"windows") {
        FOwner.reset(QWindow::fromWinId(FHostWindows->ActiveWindow()));
        dialog.winId();
        dialog.windowHandle()->setTransientParent(FOwner.get());
        // Qt centres the dialog over a foreign window, but clears its owner when it shows it.
        QTimer::singleShot(0, FOwner.get(), [this, &dialog] { FHostWindows->Adopt(dialog.winId()); });
    }
}

THostModality::~THostModality()
{
    FHostWindows.reset();
    // The host runs no Qt event loop that would send the window's removal to the display.
    QGuiApplication::sync();
}

} // namespace korvale
