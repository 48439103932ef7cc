/*
 * Answers the program's requests to the user with Qt windows, the cursor and the clipboard.
 * Prompts, messages and clipboard calls first go through CanShowWindows, which may create the
 * application object; the busy cursor and the name queries only look whether one exists. Where no
 * window can be shown, prompts and messages fall back to the base class.
 */
#include "controls/dialogs/WidgetUserInterface.h"

#include "controls/base/Application.h"
#include "controls/dialogs/HostModality.h"
#include "controls/dialogs/MessageDialog.h"
#include "platform/Exception.h"

#include <QClipboard>
#include <QInputDialog>
#include <QMimeData>
#include <QThread>

namespace korvale {

namespace {

// Creates nothing. The cast also rejects a plain QCoreApplication, and the thread test rejects
// calls from outside the user-interface thread.
bool HasWindows()
{
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    return application && application->thread() == QThread::currentThread();
}

// Only EInvalidOperation means "no windows here"; any other exception reaches the caller.
bool CanShowWindows()
{
    try {
        EnsureApplication();
        return true;
    } catch (const EInvalidOperation&) {
        return false;
    }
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
    // Declared after the box, so it is destroyed before the box it refers to.
    const THostModality overHost(box);
    // The outcome, not the text, tells a cancelled prompt from one confirmed with an empty text.
    if (box.exec() != QDialog::Accepted)
        return {TPromptOutcome::poCancelled, {}};
    return {TPromptOutcome::poConfirmed, box.textValue()};
}

int TWidgetUserInterface::MessageDialog(
    const QString& message, TMsgDlgType type, TMsgDlgButtons buttons, int defaultButton)
{
    if (!CanShowWindows())
        return TAbsentUserInterface::MessageDialog(message, type, buttons, defaultButton);
    return ShowMessageDialogBasic(message, type, buttons, defaultButton);
}

// Qt keeps override cursors on a stack, so calls may nest, and each needs its own EndBusy before
// the former cursor returns.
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
    // The clipboard may have no content object at all. No text gives nullopt, which differs from
    // an empty text.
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
    // Asks HasWindows, so that a mere query does not create the application. Without an active
    // window the name is empty.
    return HasWindows() ? NameOf(QApplication::activeWindow()) : QString();
}

QString TWidgetUserInterface::ActiveControlName()
{
    return HasWindows() ? NameOf(QApplication::focusWidget()) : QString();
}

} // namespace korvale
