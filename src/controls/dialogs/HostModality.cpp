#include "controls/dialogs/HostModality.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace korvale {

THostModality::THostModality(QWidget& dialog)
{
    if (!dialog.parentWidget() && FHostWindows->ActiveWindow() && QGuiApplication::platformName() == u"windows") {
        FOwner.reset(QWindow::fromWinId(FHostWindows->ActiveWindow()));
        dialog.winId();
        dialog.windowHandle()->setTransientParent(FOwner.get());
    }
}

THostModality::~THostModality()
{
    FHostWindows.reset();
    // The host runs no Qt event loop that would send the window's removal to the display.
    QGuiApplication::sync();
}

} // namespace korvale
