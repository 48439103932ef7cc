#include "platform/Display.h"

#include <windows.h>

namespace korvale {

namespace {

BOOL CALLBACK DisableWindow(HWND window, LPARAM disabled)
{
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        reinterpret_cast<std::vector<quintptr>*>(disabled)->push_back(reinterpret_cast<quintptr>(window));
        EnableWindow(window, FALSE);
    }
    return TRUE;
}

} // namespace

// A service can create windows too, but nobody would see them and answer.
std::optional<TDisplay> FindDisplay()
{
    USEROBJECTFLAGS station{};
    const bool known =
        GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &station, sizeof station, nullptr);
    if (known && (station.dwFlags & WSF_VISIBLE) == 0)
        return std::nullopt;
    // The only platform that is linked in, whatever the host's environment asks Qt for.
    return TDisplay{"windows", nullptr};
}

THostWindowsLock::THostWindowsLock()
    : FActiveWindow(reinterpret_cast<quintptr>(GetActiveWindow()))
{
    EnumThreadWindows(GetCurrentThreadId(), DisableWindow, reinterpret_cast<LPARAM>(&FDisabled));
}

void THostWindowsLock::Adopt(quintptr window) const
{
    SetWindowLongPtrW(reinterpret_cast<HWND>(window), GWLP_HWNDPARENT, static_cast<LONG_PTR>(FActiveWindow));
}

THostWindowsLock::~THostWindowsLock()
{
    for (const quintptr window : FDisabled)
        EnableWindow(reinterpret_cast<HWND>(window), TRUE);
    if (FActiveWindow)
        SetActiveWindow(reinterpret_cast<HWND>(FActiveWindow));
}

} // namespace korvale
