/*
 * Turns a dialog object's settings into the configuration of the system's task dialog, shows it
 * and feeds the system's notifications back into the object's events. Execute builds the
 * configuration once and blocks until the dialog closes, and meanwhile Notify receives each
 * notification, stores the window's handle and passes it to Dispatch. The driver holds only a
 * reference, so the settings, the handle and the results all live in the dialog object, which must
 * outlive the call. A button click is the one event whose handlers can keep the dialog open.
 */
#include "controls/dialogs/NativeDialogDriver.h"

#include "controls/base/EventGuard.h"
#include "controls/dialogs/TaskDialog.h"

#include <QWidget>

namespace korvale {

namespace {

using enum TNativeDialogMessage;

// In UTF-16 units; Numbered cuts longer captions of custom and radio buttons.
constexpr qsizetype LongestCaption = 1023;

// The system's icon resources, in the order of TTaskDialogIcon and TTaskDialogFooterIcon.
constexpr int MainIcons[] = {17, 84, 99, 98, 81, 0, 78};
// A separate table is needed because the two enumerations part after tiInformation: the shield is
// entry 5 here but entry 6 above.
constexpr int FooterIcons[] = {0, 84, 99, 98, 65533, 65532};

// Both kinds of progress bar also ask for the timer, because OnDialogProgress is called from Tick
// and would otherwise never run unless doTimer were set as well.
constexpr std::pair<TTaskDialogOption, quint32> OptionFlags[] = {
    {doHyperlinks, tdfEnableHyperlinks},
    {doCommandLinks, tdfUseCommandLinks},
    {doCommandLinksNoIcon, tdfUseCommandLinksNoIcon},
    {doExpandedDefault, tdfExpandedByDefault},
    {doExpandedFooter, tdfExpandFooterArea},
    {doAllowMinimize, tdfCanBeMinimized},
    {doVerifyChecked, tdfVerificationFlagChecked},
    {doProgressBar, tdfShowProgressBar | tdfCallbackTimer},
    {doProgressBarMarquee, tdfShowMarqueeProgressBar | tdfCallbackTimer},
    {doTimer, tdfCallbackTimer},
    {doNoDefaultRadioButton, tdfNoDefaultRadioButton},
    {doAllowDialogCancel, tdfAllowDialogCancellation},
};

quint32 FlagsOf(const TnvCustomTaskDialog& dialog)
{
    quint32 flags = 0;
    for (const auto& [option, flag] : OptionFlags) {
        if (dialog.Options.testFlag(option))
            flags |= flag;
    }
    // The two styles exclude each other. With both options set, the one without icons wins.
    if (flags & tdfUseCommandLinksNoIcon)
        flags &= ~quint32(tdfUseCommandLinks);
    if (dialog.DialogPosition == TTaskDialogPosition::dpOwnerFormCenter)
        flags |= tdfPositionRelativeToWindow;
    if (!dialog.CustomIcon.isNull())
        flags |= tdfUseIconHandle;
    return flags;
}

// Numbers the captions upwards from `first`: two radio buttons with 200 become 200 and 201. Line
// breaks are converted before the cut, so a backslash and "n" count as one character towards the
// limit.
QList<TNativeDialogButton> Numbered(const QStringList& captions, int first)
{
    QList<TNativeDialogButton> buttons;
    for (const QString& caption : captions)
        buttons.append({first++, WithLineBreaks(caption).left(LongestCaption)});
    return buttons;
}

// A value outside the table gives 0, no icon, instead of reading past the end. A negative one
// becomes a huge size_t and fails the same test.
template <size_t Count, typename TIcon>
int IconResource(const int (&resources)[Count], TIcon icon)
{
    return size_t(icon) < Count ? resources[size_t(icon)] : 0;
}

} // namespace

TNativeDialogDriver::TNativeDialogDriver(TnvCustomTaskDialog& dialog)
    : FDialog(dialog)
{
}

int TNativeDialogDriver::Execute()
{
    const TNativeDialogResult result =
        ShowNativeTaskDialog(Config(), [this](const auto& notification) { return Notify(notification); });
    // Notify stored the handle of a window that is gone by now. Cleared, it keeps a later setter
    // from addressing that window.
    FDialog.hWnd = 0;
    FDialog.RadioButtonResult = result.RadioButton;
    FDialog.VerifyResult = result.IsVerified;
    return result.Button;
}

TNativeDialogConfig TNativeDialogDriver::Config() const
{
    const QWidget* parent = FDialog.ParentWindow();
    // This format takes four bytes a pixel, so the rows follow each other without padding. The
    // byte array below copies them, and the configuration does not depend on this local image.
    // Without a custom icon both size and bytes are empty.
    const QImage icon = FDialog.CustomIcon.convertToFormat(QImage::Format_ARGB32);
    // ModalParent goes first; the parent widget's handle is used only if ModalParent is 0, and
    // with neither the parent stays 0. The expanded text is passed on unconverted, just as SetText
    // does while the dialog is shown.
    return {
        .Parent = FDialog.ModalParent || !parent ? FDialog.ModalParent : quintptr(parent->winId()),
        .Flags = FlagsOf(FDialog),
        .CommonButtons = quint32(FDialog.CommonButtons.toInt()),
        .Title = WithLineBreaks(FDialog.Title),
        .Instruction = WithLineBreaks(FDialog.Instruction()),
        .Content = WithLineBreaks(FDialog.Content()),
        .Footer = WithLineBreaks(FDialog.Footer()),
        .ExpandedInformation = FDialog.ExpandedText(),
        .ExpandedControlText = FDialog.ExpandControlText,
        .CollapsedControlText = FDialog.CollapsControlText,
        .VerificationText = FDialog.VerificationText,
        .Buttons = Numbered(FDialog.CustomButtons, mrFirstCustom),
        .RadioButtons = Numbered(FDialog.RadioButtons, FirstRadioButton),
        .DefaultButton = FDialog.DefaultButton,
        .DefaultRadioButton = FDialog.DefaultRadioButton,
        .MainIcon = IconResource(MainIcons, FDialog.Icon),
        .FooterIcon = IconResource(FooterIcons, FDialog.FooterIcon),
        .IconSize = icon.size(),
        .IconPixels = QByteArray(reinterpret_cast<const char*>(icon.constBits()), icon.sizeInBytes()),
    };
}

// The handle is stored before the dispatch, so that a handler, even the first one, can call
// ClickButton or a text setter and reach this window.
bool TNativeDialogDriver::Notify(const TNativeDialogNotification& notification) noexcept
{
    FDialog.hWnd = notification.Window;
    // Stays false if the handler throws before Dispatch returns.
    bool mayClose = false;
    Guarded([&] { mayClose = Dispatch(notification); });
    return mayClose;
}

bool TNativeDialogDriver::Dispatch(const TNativeDialogNotification& notification)
{
    using enum TNativeDialogEvent;
    switch (notification.Event) {
    case tdnCreated:
        Created();
        break;
    case tdnButtonClicked:
        // The click is reported before CanClose stores the number, so this handler still finds the
        // previous ModalResult, while OnDialogClose finds the new one.
        if (FDialog.OnDialogButtonClick)
            FDialog.OnDialogButtonClick(notification.Number);
        return FDialog.CanClose(notification.Number);
    case tdnHyperlinkClicked:
        FDialog.FollowLink(notification.Link);
        break;
    case tdnTimer:
        Tick();
        break;
    case tdnRadioButtonClicked:
        if (FDialog.OnDialogRadioClick)
            FDialog.OnDialogRadioClick(notification.Number);
        break;
    case tdnVerificationClicked:
        if (FDialog.OnDialogVerifyClick)
            FDialog.OnDialogVerifyClick(notification.Number != 0);
        break;
    }
    return true;
}

void TNativeDialogDriver::Created()
{
    // Runs before the range is read, so progress limits and options that the handler sets still
    // count.
    if (FDialog.OnDialogCreated)
        FDialog.OnDialogCreated();
    // The minimum goes into the low 16 bits and the maximum into the high ones: 0 and 100 give 100
    // * 65536 = 6553600. Each limit keeps only its low 16 bits.
    const quint32 range = quint16(FDialog.ProgressBarMin) | quint32(quint16(FDialog.ProgressBarMax)) << 16;
    if (FDialog.Options.testFlag(doProgressBar))
        SendToNativeTaskDialog(FDialog.hWnd, tdmSetProgressBarRange, 0, qintptr(range));
    if (FDialog.Options.testFlag(doProgressBarMarquee))
        SendToNativeTaskDialog(FDialog.hWnd, tdmSetProgressBarMarquee, true);
}

void TNativeDialogDriver::Tick()
{
    if (FDialog.OnDialogTimer)
        FDialog.OnDialogTimer();
    if (!FDialog.OnDialogProgress)
        return;
    // Starts anew at each tick, so a handler has to set the position every time; left alone, it
    // sends the bar back to 0.
    int position = 0;
    auto state = TTaskDialogProgressState::psNormal;
    FDialog.OnDialogProgress(position, state);
    SendToNativeTaskDialog(FDialog.hWnd, tdmSetProgressBarPos, quintptr(position));
    // The system counts its states from 1 in the same order: psNormal is sent as 1, psError as 2
    // and psPaused as 3.
    SendToNativeTaskDialog(FDialog.hWnd, tdmSetProgressBarState, quintptr(state) + 1);
}

} // namespace korvale
