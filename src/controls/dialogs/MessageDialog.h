#pragma once

// The framework's way of telling or asking the user something. For the user-interface thread only.

#include "common/ui/MessageTypes.h"
#include "controls/dialogs/TaskDialogTypes.h"

#include <QString>

namespace korvale {

enum TDetailButton { dbSave = 1, dbShow = 4 };
Q_DECLARE_FLAGS(TDetailButtons, TDetailButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDetailButtons)

enum TExtraButton { ebWizard = 1, ebSendToSupport = 2, ebRemoteSupport = 4, ebHelp = 8 };
Q_DECLARE_FLAGS(TExtraButtons, TExtraButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TExtraButtons)

/// All that a message dialog may have beyond its text and buttons.
struct TMessageExtras {
    TDetailButtons DetailButtons = {}; ///< "Shrani" and "Prikaži", which save and open Details.
    QString VerifyText = {}; ///< The caption of a check box.
    bool* VerifyChecked = nullptr; ///< Receives its state.
    QString Details = {};
    QString ExpandedText = {}; ///< The text of a collapsible area, into which the custom buttons then move.
    TExtraButtons ExtraButtons = {};
    TTaskDialogButtonClickEvent OnButtonClick = {}; ///< Installed only if there is an extra button.
    int DefaultButton = 0; ///< 0 lets the dialog choose.
    TTaskDialogOptions Options = {};
};

/// Waits for the user and returns the closing button's number. Custom buttons count from mrFirstCustom: those of
/// `buttons`, then the detail buttons, then the extra ones. Without any button the dialog has OK.
int ShowMessageDialog(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons, const TMessageExtras& extras);

int ShowMessageDialogBasic(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons, int defaultButton = 0);

} // namespace korvale
