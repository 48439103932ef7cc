#pragma once

// The port through which the floors without widgets reach the user. The library or the host installs the
// implementation; until then there is no user to reach, and TAbsentUserInterface answers.

#include "common/ui/MessageTypes.h"

#include <QString>

#include <memory>
#include <optional>

namespace korvale {

enum class TPromptOutcome { poConfirmed, poCancelled, poNoWindow };

struct TPromptResult {
    TPromptOutcome Outcome = TPromptOutcome::poNoWindow;
    QString Text; // what the user confirmed
};

// Any thread may call. Where the calling thread can show no window, an implementation answers as
// TAbsentUserInterface does.
class IUserInterface {
public:
    virtual ~IUserInterface() = default;

    // Asks for one line of text, modally.
    virtual TPromptResult Prompt(const QString& caption, const QString& prompt, const QString& defaultText) = 0;

    // The framework's message dialog; returns the closing button's number. Default button 0 leaves the choice open.
    virtual int MessageDialog(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons, int defaultButton) = 0;

    // The calls pair up and nest; use TBusyCursor.
    virtual void BeginBusy() = 0;
    virtual void EndBusy() noexcept = 0;

    // No value while the clipboard holds no text.
    virtual std::optional<QString> ClipboardText() = 0;
    virtual void SetClipboardText(const QString& text) = 0;

    // Object names; empty when there is none.
    virtual QString ActiveFormName() = 0;
    virtual QString ActiveControlName() = 0;
};

// Shows nothing and agrees to nothing: a question is answered with Cancel or No.
class TAbsentUserInterface : public IUserInterface {
public:
    TPromptResult Prompt(const QString&, const QString&, const QString&) override { return {}; }
    int MessageDialog(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons, int defaultButton) override;
    void BeginBusy() override { }
    void EndBusy() noexcept override { }
    std::optional<QString> ClipboardText() override { return std::nullopt; }
    void SetClipboardText(const QString&) override { }
    QString ActiveFormName() override { return {}; }
    QString ActiveControlName() override { return {}; }
};

// Never null.
std::shared_ptr<IUserInterface> UserInterface();

// Returns what was installed before. Null stands for none, both ways.
std::shared_ptr<IUserInterface> InstallUserInterface(std::shared_ptr<IUserInterface> userInterface);

// Shows the busy cursor for as long as it lives.
class TBusyCursor {
public:
    TBusyCursor() { FUserInterface->BeginBusy(); }
    ~TBusyCursor() { FUserInterface->EndBusy(); }
    Q_DISABLE_COPY_MOVE(TBusyCursor)

private:
    std::shared_ptr<IUserInterface> FUserInterface = UserInterface();
};

} // namespace korvale
