// Loaded into the calculator's process by the test driver, to change the user's decimal
// separator from inside it: Wine keeps each process's copy of the user's locale settings, so
// a change made by another process would reach the registry but never this process. Its file
// name says the separator it sets: ...-comma.dll or ...-stop.dll.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    const int length = lstrlenW(path);
    const bool comma = length > 9 && lstrcmpiW(path + length - 9, L"comma.dll") == 0;
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, comma ? L"," : L".");
    return TRUE;
}
