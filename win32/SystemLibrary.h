#pragma once

#include <windows.h>

namespace complexcalc::win32 {

// A library of the system's own folder, never one found elsewhere on the search path; loaded
// for the program's life. nullptr where the system has none of that name.
HMODULE SystemLibrary(const wchar_t* name);

// `function` set to the export `name` of `module`, or to nullptr where it has none.
template <typename Function>
void Resolve(HMODULE module, const char* name, Function& function) {
    // Through a plain function pointer: a cast between unrelated function types is no warning.
    function = module == nullptr ? nullptr
                                 : reinterpret_cast<Function>(
                                       reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace complexcalc::win32
