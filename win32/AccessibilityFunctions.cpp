#include "win32/AccessibilityFunctions.h"

#include <objbase.h>

#include "win32/SystemLibrary.h"

namespace complexcalc::win32 {

namespace {

AccessibilityFunctions Load() {
    // The objects handed to a screen reader are marshalled through the thread's apartment; it
    // stays entered for the program's life.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    AccessibilityFunctions functions;
    HMODULE oleacc = SystemLibrary(L"oleacc.dll");
    Resolve(oleacc, "CreateStdAccessibleObject", functions.createStdAccessibleObject);
    Resolve(oleacc, "LresultFromObject", functions.lresultFromObject);
    Resolve(SystemLibrary(L"oleaut32.dll"), "SysAllocStringLen", functions.sysAllocStringLen);
    return functions;
}

}  // namespace

const AccessibilityFunctions& Accessibility() {
    static const AccessibilityFunctions functions = Load();
    return functions;
}

}  // namespace complexcalc::win32
