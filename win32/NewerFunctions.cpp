#include "win32/NewerFunctions.h"

#include <string>

namespace complexcalc::win32 {

namespace {

template <typename Function>
void Resolve(HMODULE module, const char* name, Function& function) {
    // Through a plain function pointer: a cast between unrelated function types is no warning.
    function =
        reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// A library of the system's own folder, never one found elsewhere on the search path.
HMODULE SystemLibrary(const wchar_t* name) {
    std::wstring path(MAX_PATH, L'\0');
    const UINT length = GetSystemDirectoryW(path.data(), MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    path.resize(length);
    path += L'\\';
    path += name;
    return LoadLibraryW(path.c_str());
}

}  // namespace

NewerFunctions ResolveNewerFunctions() {
    NewerFunctions functions;
    // Stays loaded for the program's life, as the function found in it is used to its end.
    if (HMODULE shcore = SystemLibrary(L"shcore.dll")) {
        Resolve(shcore, "GetDpiForMonitor", functions.getDpiForMonitor);
    }
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return functions;
    Resolve(user32, "GetDpiForSystem", functions.getDpiForSystem);
    Resolve(user32, "GetDpiForWindow", functions.getDpiForWindow);
    Resolve(user32, "AdjustWindowRectExForDpi", functions.adjustWindowRectExForDpi);
    Resolve(user32, "SystemParametersInfoForDpi", functions.systemParametersInfoForDpi);
    return functions;
}

}  // namespace complexcalc::win32
