// Loaded into the calculator's process by the test driver, to set one hostile regional setting
// from inside it, as win32_separator-*.dll sets a separator: its row of kHostileSettings is the
// one named SETTING_NAME when it was built.
#include <windows.h>

#include "tests/win32/HostileSettings.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    using complexcalc::win32test::kHostileSettings;
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    for (const auto& setting : kHostileSettings) {
        if (setting.name != SETTING_NAME) continue;
        wchar_t decimal[16] = {};
        const wchar_t* value = setting.value;
        if (value == nullptr) {
            if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 16) == 0) {
                return FALSE;
            }
            value = decimal;
        }
        return SetLocaleInfoW(LOCALE_USER_DEFAULT, setting.item, value);
    }
    return FALSE;
}
