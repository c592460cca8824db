#pragma once

#include <windows.h>

namespace complexcalc::win32test {

inline constexpr int kMaxMenuItems = 8;
inline constexpr int kMaxMenuText = 64;

// Shared between the driver and the library it loads into the program (MenuReader.cpp): the
// texts of the items of the program's open pop-up menu, in their order.
struct MenuItems {
    int count;
    wchar_t texts[kMaxMenuItems][kMaxMenuText];
};

inline constexpr wchar_t kMenuItemsName[] = L"Local\\complexcalc-driver-menu-items";

}  // namespace complexcalc::win32test
