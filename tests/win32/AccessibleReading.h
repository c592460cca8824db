#pragma once

#include <windows.h>

#include <string>

namespace complexcalc::win32test {

// What a screen reader reads of a control through MSAA, asked from outside its process:
// oleacc's AccessibleObjectFromWindow on the control's client object. Texts are UTF-8.
struct AccessibleReading {
    bool found = false;  // whether the control gave an accessible object at all
    std::string name;
    std::string description;
    std::string value;
    long role = 0;
    long state = 0;
};

// Needs a COM apartment on the calling thread.
AccessibleReading ReadAccessible(HWND control);

// The role's name as the system words it, for messages.
std::string RoleText(long role);

}  // namespace complexcalc::win32test
