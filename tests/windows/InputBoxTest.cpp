// The input box over a host that is a plain Windows program. Showing it keeps the library loaded for good.

#include "windows/LoadedLibrary.h"

#include <gtest/gtest.h>

#include <shellscalingapi.h>

namespace korvale {
namespace {

struct TSeen {
    HWND Host = nullptr;
    HWND Owner = nullptr;
    bool HostWasEnabled = true;
} Seen;

void CALLBACK TypeIntoTheBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND box = FindWindowW(nullptr, L"Fisc number");
    if (!box || !IsWindowVisible(box))
        return;
    KillTimer(nullptr, timer);
    Seen.Owner = GetWindow(box, GW_OWNER);
    Seen.HostWasEnabled = IsWindowEnabled(Seen.Host);
    for (const UINT key : {UINT{'7'}, UINT{'3'}, UINT{VK_RETURN}}) {
        const LPARAM press = 1 | MapVirtualKeyW(key, MAPVK_VK_TO_VSC) << 16;
        PostMessageW(box, WM_KEYDOWN, key, press);
        PostMessageW(box, WM_KEYUP, key, press | LPARAM{3} << 30);
    }
}

PROCESS_DPI_AWARENESS DpiAwareness()
{
    PROCESS_DPI_AWARENESS awareness{};
    GetProcessDpiAwareness(nullptr, &awareness);
    return awareness;
}

TEST(InputBox, IsModalToTheHostsWindowAndLeavesItsDpiAwareness)
{
    Seen.Host = CreateWindowW(
        L"STATIC", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(Seen.Host);
    const PROCESS_DPI_AWARENESS awareness = DpiAwareness();
    const TLoadedLibrary library;

    SetTimer(nullptr, 0, 200, TypeIntoTheBox);
    const KorvaleText mark = KORVALE_EXPORT(library, CalcZoiFromKey)(L"1632000009999", 42434.5, 10);

    ASSERT_EQ(library.Error(), QString());
    EXPECT_STREQ(mark, KORVALE_EXPORT(library, CalcZoi)(L"12345678", 42434.5, L"73", L"TRGOVINA1", L"BLAG1", 10, 1));
    EXPECT_EQ(Seen.Owner, Seen.Host);
    EXPECT_FALSE(Seen.HostWasEnabled);
    EXPECT_TRUE(IsWindowEnabled(Seen.Host));
    EXPECT_EQ(DpiAwareness(), awareness);
    DestroyWindow(Seen.Host);
}

} // namespace
} // namespace korvale
