#include "platform/NativeTaskDialog.h"

#include "platform/windows/WideText.h"

#include <QScopeGuard>

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <vector>

namespace korvale {

namespace {

using enum TNativeDialogMessage;
using enum TNativeDialogEvent;

static_assert(UINT(tdmClickButton) == TDM_CLICK_BUTTON && UINT(tdmEnableButton) == TDM_ENABLE_BUTTON
    && UINT(tdmSetElementText) == TDM_SET_ELEMENT_TEXT && UINT(tdmSetProgressBarPos) == TDM_SET_PROGRESS_BAR_POS
    && UINT(tdmSetProgressBarRange) == TDM_SET_PROGRESS_BAR_RANGE
    && UINT(tdmSetProgressBarState) == TDM_SET_PROGRESS_BAR_STATE
    && UINT(tdmSetProgressBarMarquee) == TDM_SET_PROGRESS_BAR_MARQUEE);
static_assert(UINT(tdnCreated) == TDN_CREATED && UINT(tdnButtonClicked) == TDN_BUTTON_CLICKED
    && UINT(tdnHyperlinkClicked) == TDN_HYPERLINK_CLICKED && UINT(tdnTimer) == TDN_TIMER
    && UINT(tdnRadioButtonClicked) == TDN_RADIO_BUTTON_CLICKED
    && UINT(tdnVerificationClicked) == TDN_VERIFICATION_CLICKED);

using TTaskDialogIndirect = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// The host's manifest decides which version of the library answers; those before 6 lack the function.
// The library stays loaded.
TTaskDialogIndirect FindTaskDialog()
{
    static const HMODULE library = LoadLibraryW(L"comctl32.dll");
    const FARPROC function = library ? GetProcAddress(library, "TaskDialogIndirect") : nullptr;
    return reinterpret_cast<TTaskDialogIndirect>(reinterpret_cast<void (*)()>(function));
}

HRESULT CALLBACK Notify(HWND window, UINT code, WPARAM first, LPARAM second, LONG_PTR data)
{
    TNativeDialogNotification notification{reinterpret_cast<quintptr>(window), TNativeDialogEvent(code), int(first)};
    if (notification.Event == tdnHyperlinkClicked)
        notification.Link = QString::fromWCharArray(reinterpret_cast<const wchar_t*>(second));
    const bool mayClose = (*reinterpret_cast<const TNativeDialogListener*>(data))(notification);
    return mayClose || notification.Event != tdnButtonClicked ? S_OK : S_FALSE;
}

std::vector<TASKDIALOG_BUTTON> NativeButtons(const QList<TNativeDialogButton>& buttons)
{
    std::vector<TASKDIALOG_BUTTON> native;
    for (const TNativeDialogButton& button : buttons)
        native.push_back({button.Number, Wide(button.Caption)});
    return native;
}

HICON CreateMainIcon(const TNativeDialogConfig& config)
{
    if (!(config.Flags & tdfUseIconHandle))
        return nullptr;
    const std::vector<BYTE> mask(size_t(config.IconPixels.size()));
    return CreateIcon(nullptr, config.IconSize.width(), config.IconSize.height(), 1, 32, mask.data(),
        reinterpret_cast<const BYTE*>(config.IconPixels.constData()));
}

TASKDIALOGCONFIG WithoutButtons(const TNativeDialogConfig& config)
{
    TASKDIALOGCONFIG native{};
    native.cbSize = sizeof native;
    native.hwndParent = config.Parent ? reinterpret_cast<HWND>(config.Parent) : GetActiveWindow();
    native.dwFlags = int(config.Flags);
    native.dwCommonButtons = int(config.CommonButtons);
    native.pszWindowTitle = WideOrNull(config.Title);
    native.pszMainIcon = MAKEINTRESOURCEW(config.MainIcon);
    native.pszMainInstruction = WideOrNull(config.Instruction);
    native.pszContent = WideOrNull(config.Content);
    native.nDefaultButton = config.DefaultButton;
    native.nDefaultRadioButton = config.DefaultRadioButton;
    native.pszVerificationText = WideOrNull(config.VerificationText);
    native.pszExpandedInformation = WideOrNull(config.ExpandedInformation);
    native.pszExpandedControlText = WideOrNull(config.ExpandedControlText);
    native.pszCollapsedControlText = WideOrNull(config.CollapsedControlText);
    native.pszFooterIcon = MAKEINTRESOURCEW(config.FooterIcon);
    native.pszFooter = WideOrNull(config.Footer);
    return native;
}

} // namespace

bool HasNativeTaskDialog()
{
    return FindTaskDialog() != nullptr;
}

TNativeDialogResult ShowNativeTaskDialog(const TNativeDialogConfig& config, const TNativeDialogListener& listener)
{
    const TTaskDialogIndirect show = FindTaskDialog();
    if (!show)
        return {};

    const bool startedCom = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    const HICON icon = CreateMainIcon(config);
    const auto release = qScopeGuard([&] {
        if (icon)
            DestroyIcon(icon);
        if (startedCom)
            CoUninitialize();
    });

    const std::vector<TASKDIALOG_BUTTON> buttons = NativeButtons(config.Buttons);
    const std::vector<TASKDIALOG_BUTTON> radioButtons = NativeButtons(config.RadioButtons);
    TASKDIALOGCONFIG native = WithoutButtons(config);
    native.cButtons = UINT(buttons.size());
    native.pButtons = buttons.data();
    native.cRadioButtons = UINT(radioButtons.size());
    native.pRadioButtons = radioButtons.data();
    native.pfCallback = Notify;
    native.lpCallbackData = reinterpret_cast<LONG_PTR>(&listener);
    if (config.Flags & tdfUseIconHandle)
        native.hMainIcon = icon;

    TNativeDialogResult result;
    BOOL isVerified = FALSE;
    if (FAILED(show(&native, &result.Button, &result.RadioButton, &isVerified)))
        return {};
    result.IsVerified = isVerified;
    return result;
}

void SendToNativeTaskDialog(quintptr window, TNativeDialogMessage message, quintptr first, qintptr second)
{
    if (window)
        SendMessageW(reinterpret_cast<HWND>(window), UINT(message), first, second);
}

void SetNativeTaskDialogText(quintptr window, TNativeDialogElement element, const QString& text)
{
    SendToNativeTaskDialog(window, tdmSetElementText, quintptr(element), reinterpret_cast<qintptr>(Wide(text)));
}

} // namespace korvale
