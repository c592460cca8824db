#pragma once

// The driver's groups of checks that live in files of their own; DriverMain.cpp runs them by
// name with the rest.
namespace complexcalc::win32test {

// What is selected as the focus comes into a field, shown by what typing then gives: at start,
// after Tab and Shift+Tab, after a click; and the selection given back when the window returns.
void EnteringFields();
// The page keys, the arrows with a modifier and the wheel over the fields and the list.
void StepsAndWheel();

}  // namespace complexcalc::win32test
