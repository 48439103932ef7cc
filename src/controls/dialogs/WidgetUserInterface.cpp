#include "controls/dialogs/WidgetUserInterface.h"

#include "controls/base/Application.h"
#include "platform/Display.h"
#include "platform/Exception.h"

#include <QClipboard>
#include <QInputDialog>
#include <QMimeData>
#include <QThread>
#include <QWindow>

namespace korvale {

namespace {

bool HasWindows()
{
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    return application && application->thread() == QThread::currentThread();
}

bool CanShowWindows()
{
    try {
        EnsureApplication();
        return true;
    } catch (const EInvalidOperation&) {
        return false;
    }
}

int ExecuteOverHost(QDialog& dialog)
{
    std::optional<THostWindowsLock> hostWindows(std::in_place);
    std::unique_ptr<QWindow> owner;
    if (!dialog.parentWidget() && hostWindows->ActiveWindow() && QGuiApplication::platformName() == u"windows") {
        owner.reset(QWindow::fromWinId(hostWindows->ActiveWindow()));
        dialog.winId();
        dialog.windowHandle()->setTransientParent(owner.get());
    }
    const int result = dialog.exec();
    hostWindows.reset();
    // The host runs no Qt event loop that would send the window's removal to the display.
    QGuiApplication::sync();
    return result;
}

QString NameOf(const QWidget* widget)
{
    return widget ? widget->objectName() : QString();
}

} // namespace

TPromptResult TWidgetUserInterface::Prompt(const QString& caption, const QString& prompt, const QString& defaultText)
{
    if (!CanShowWindows())
        return TAbsentUserInterface::Prompt(caption, prompt, defaultText);
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    if (ExecuteOverHost(box) != QDialog::Accepted)
        return {TPromptOutcome::poCancelled, {}};
    return {TPromptOutcome::poConfirmed, box.textValue()};
}

void TWidgetUserInterface::BeginBusy()
{
    if (HasWindows())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void TWidgetUserInterface::EndBusy() noexcept
{
    if (HasWindows())
        QGuiApplication::restoreOverrideCursor();
}

std::optional<QString> TWidgetUserInterface::ClipboardText()
{
    const QMimeData* content = CanShowWindows() ? QGuiApplication::clipboard()->mimeData() : nullptr;
    return content && content->hasText() ? std::optional(content->text()) : std::nullopt;
}

void TWidgetUserInterface::SetClipboardText(const QString& text)
{
    if (CanShowWindows())
        QGuiApplication::clipboard()->setText(text);
}

QString TWidgetUserInterface::ActiveFormName()
{
    return HasWindows() ? NameOf(QApplication::activeWindow()) : QString();
}

QString TWidgetUserInterface::ActiveControlName()
{
    return HasWindows() ? NameOf(QApplication::focusWidget()) : QString();
}

} // namespace korvale
