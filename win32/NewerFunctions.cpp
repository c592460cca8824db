#include "win32/NewerFunctions.h"

namespace complexcalc::win32 {

namespace {

template <typename Function>
void Resolve(HMODULE module, const char* name, Function& function) {
    // Through a plain function pointer: a cast between unrelated function types is no warning.
    function =
        reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

NewerFunctions ResolveNewerFunctions() {
    NewerFunctions functions;
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return functions;
    Resolve(user32, "GetDpiForSystem", functions.getDpiForSystem);
    Resolve(user32, "GetDpiForWindow", functions.getDpiForWindow);
    Resolve(user32, "AdjustWindowRectExForDpi", functions.adjustWindowRectExForDpi);
    Resolve(user32, "SystemParametersInfoForDpi", functions.systemParametersInfoForDpi);
    return functions;
}

}  // namespace complexcalc::win32
