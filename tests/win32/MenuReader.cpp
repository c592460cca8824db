// Loaded into the calculator's process by the test driver while a pop-up menu of the program is
// open: writes the texts of its items into the driver's mapping (MenuItems.h). Under Wine a
// menu's items can be read only in the process that made it.
#include <windows.h>

#include "tests/win32/MenuItems.h"

using namespace complexcalc::win32test;

namespace {

// The open pop-up menu of this process, or nullptr.
HWND OwnOpenMenu() {
    for (HWND menu = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); menu != nullptr;
         menu = FindWindowExW(nullptr, menu, L"#32768", nullptr)) {
        DWORD process = 0;
        GetWindowThreadProcessId(menu, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible(menu)) return menu;
    }
    return nullptr;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    HWND window = OwnOpenMenu();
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
