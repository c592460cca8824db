// Loaded into the calculator's process by the test driver while a pop-up menu of the program is
// open: writes the texts of its items into the driver's mapping (MenuItems.h). Under Wine a
// menu's items can be read only in the process that made it.
#include <windows.h>

#include "tests/win32/MenuItems.h"
#include "tests/win32/TopLevelWindows.h"

using namespace complexcalc::win32test;

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    // The open pop-up menu of this process.
    HWND window = FirstTopLevel({.process = GetCurrentProcessId(), .className = L"#32768"});
    DWORD_PTR menu = 0;
    if (window == nullptr ||
        !SendMessageTimeoutW(window, MN_GETHMENU, 0, 0, SMTO_ABORTIFHUNG, 3000, &menu) ||
        menu == 0) {
        return FALSE;
    }
    HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, kMenuItemsName);
    if (mapping == nullptr) return FALSE;
    auto* items =
        static_cast<MenuItems*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(MenuItems)));
    CloseHandle(mapping);
    if (items == nullptr) return FALSE;
    const int count = GetMenuItemCount(reinterpret_cast<HMENU>(menu));
    items->count = 0;
    for (int i = 0; i < count && i < kMaxMenuItems; ++i) {
        GetMenuStringW(reinterpret_cast<HMENU>(menu), static_cast<UINT>(i), items->texts[i],
                       kMaxMenuText, MF_BYPOSITION);
        items->count = i + 1;
    }
    UnmapViewOfFile(items);
    return count >= 0;
}
