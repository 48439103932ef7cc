#pragma once

// Reaches the user with real windows. The application object is created only when one is about to be shown.

#include "common/ui/UserInterface.h"

namespace korvale {

class TWidgetUserInterface : public TAbsentUserInterface {
public:
    TPromptResult Prompt(const QString& caption, const QString& prompt, const QString& defaultText) override;
    int MessageDialog(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons, int defaultButton) override;
    void BeginBusy() override;
    void EndBusy() noexcept override;
    std::optional<QString> ClipboardText() override;
    void SetClipboardText(const QString& text) override;
    QString ActiveFormName() override;
    QString ActiveControlName() override;
};

} // namespace korvale
