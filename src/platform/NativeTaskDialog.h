#pragma once

// The operating system's own task dialog. Only Windows has one, and only for a host that uses version 6 of the common
// controls. Flags, icons and messages carry the numbers that Windows gives them.

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

namespace korvale {

enum TNativeDialogFlag : quint32 {
    tdfEnableHyperlinks = 0x1,
    tdfUseIconHandle = 0x2,
    tdfAllowDialogCancellation = 0x8,
    tdfUseCommandLinks = 0x10,
    tdfUseCommandLinksNoIcon = 0x20,
    tdfExpandFooterArea = 0x40,
    tdfExpandedByDefault = 0x80,
    tdfVerificationFlagChecked = 0x100,
    tdfShowProgressBar = 0x200,
    tdfShowMarqueeProgressBar = 0x400,
    tdfCallbackTimer = 0x800,
    tdfPositionRelativeToWindow = 0x1000,
    tdfNoDefaultRadioButton = 0x4000,
    tdfCanBeMinimized = 0x8000,
};

enum class TNativeDialogMessage : quint32 {
    tdmClickButton = 0x466,
    tdmSetProgressBarState = 0x468,
    tdmSetProgressBarRange = 0x469,
    tdmSetProgressBarPos = 0x46A,
    tdmSetProgressBarMarquee = 0x46B,
    tdmSetElementText = 0x46C,
    tdmEnableButton = 0x46F,
};

enum class TNativeDialogElement { tdeContent, tdeExpandedInformation, tdeFooter, tdeMainInstruction };

enum class TNativeDialogEvent : quint32 {
    tdnCreated = 0,
    tdnButtonClicked = 2,
    tdnHyperlinkClicked = 3,
    tdnTimer = 4,
    tdnRadioButtonClicked = 6,
    tdnVerificationClicked = 8,
};

struct TNativeDialogNotification {
    quintptr Window = 0;
    TNativeDialogEvent Event = TNativeDialogEvent::tdnCreated; ///< There are more events than have a name.
    int Number = 0; ///< The button's, or whether the box is checked.
    QString Link = {};
};

struct TNativeDialogButton {
    int Number = 0;
    QString Caption;
};

/// An empty text and the icon 0 are left out.
struct TNativeDialogConfig {
    quintptr Parent = 0; ///< 0 stands for the thread's active window.
    quint32 Flags = 0;
    quint32 CommonButtons = 0;
    QString Title;
    QString Instruction;
    QString Content;
    QString Footer;
    QString ExpandedInformation;
    QString ExpandedControlText;
    QString CollapsedControlText;
    QString VerificationText;
    QList<TNativeDialogButton> Buttons;
    QList<TNativeDialogButton> RadioButtons;
    int DefaultButton = 0;
    int DefaultRadioButton = 0;
    int MainIcon = 0;
    int FooterIcon = 0;
    QSize IconSize; ///< With tdfUseIconHandle, the main icon as rows of 0xAARRGGBB.
    QByteArray IconPixels;
};

struct TNativeDialogResult {
    int Button = 0; ///< 0 if the dialog could not be shown.
    int RadioButton = 0;
    bool IsVerified = false;
};

/// For a clicked button, false keeps the dialog open. It must not throw.
using TNativeDialogListener = std::function<bool(const TNativeDialogNotification&)>;

bool HasNativeTaskDialog();
TNativeDialogResult ShowNativeTaskDialog(const TNativeDialogConfig& config, const TNativeDialogListener& listener);

/// Both do nothing for the window 0.
void SendToNativeTaskDialog(quintptr window, TNativeDialogMessage message, quintptr first, qintptr second = 0);
void SetNativeTaskDialogText(quintptr window, TNativeDialogElement element, const QString& text);

} // namespace korvale
