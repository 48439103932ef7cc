#include "controls/dialogs/HostModality.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace korvale {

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
