#pragma once

// The vocabulary of the task dialog.

#include <QFlags>

#include <functional>

namespace korvale {

enum TTaskDialogOption : quint16 {
    doHyperlinks = 0x001, ///< Content, details and footer are markup.
    doCommandLinks = 0x002, ///< Custom buttons are command links.
    doCommandLinksNoIcon = 0x004,
    doExpandedDefault = 0x008,
    doExpandedFooter = 0x010,
    doAllowMinimize = 0x020,
    doVerifyChecked = 0x040,
    doProgressBar = 0x080,
    doProgressBarMarquee = 0x100,
    doTimer = 0x200,
    doNoDefaultRadioButton = 0x400,
    doAllowDialogCancel = 0x800,
};
Q_DECLARE_FLAGS(TTaskDialogOptions, TTaskDialogOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTaskDialogOptions)

enum TCommonButton { cbOK = 0x01, cbYes = 0x02, cbNo = 0x04, cbCancel = 0x08, cbRetry = 0x10, cbClose = 0x20 };
Q_DECLARE_FLAGS(TCommonButtons, TCommonButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCommonButtons)

enum class TTaskDialogIcon { tiBlank, tiWarning, tiQuestion, tiError, tiInformation, tiNotUsed, tiShield };
enum class TTaskDialogFooterIcon { tfiBlank, tfiWarning, tfiQuestion, tfiError, tfiInformation, tfiShield };
enum class TTaskDialogProgressState { psNormal, psError, psPaused };
enum class TTaskDialogPosition { dpScreenCenter, dpOwnerFormCenter };
enum class TNonNativeDialog { nndAuto, nndAlways };
enum class TTDButtonStyle { bsOldDefault, bsNorvane, bsZEPHNorvane };

/// The n-th radio button, counted from 0, has the number FirstRadioButton + n.
inline constexpr int FirstRadioButton = 200;

using TTaskDialogButtonClickEvent = std::function<void(int buttonID)>;

} // namespace korvale
