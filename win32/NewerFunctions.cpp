/*
 * Looks up the optional DPI functions at run time: GetDpiForMonitor from shcore.dll, loaded from
 * the system folder, and the rest from the user32.dll the process already has.
 */
#include "win32/NewerFunctions.h"

#include "win32/SystemLibrary.h"

namespace complexcalc::win32 {

NewerFunctions ResolveNewerFunctions() {
    NewerFunctions functions;
    Resolve(SystemLibrary(L"shcore.dll"), "GetDpiForMonitor", functions.getDpiForMonitor);
    // GetModuleHandleW neither loads the library nor adds a reference; if user32 is absent, the
    // four members below stay null.
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return functions;
    Resolve(user32, "GetDpiForSystem", functions.getDpiForSystem);
    Resolve(user32, "GetDpiForWindow", functions.getDpiForWindow);
    Resolve(user32, "AdjustWindowRectExForDpi", functions.adjustWindowRectExForDpi);
    Resolve(user32, "SystemParametersInfoForDpi", functions.systemParametersInfoForDpi);
    return functions;
}

}  // namespace complexcalc::win32
