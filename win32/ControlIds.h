#pragma once

#include "form/ControlRow.h"
#include "form/Layout.h"

namespace complexcalc::win32 {

// The window class of the calculator window, by which other programs find it.
inline constexpr wchar_t kWindowClass[] = L"ComplexCalcWindow";

// The identifier of the control of `row`: the same for the program and its test driver.
inline int ControlId(const form::ControlRow& row) noexcept {
    return 100 + static_cast<int>(&row - form::kControls);
}

// The up-down control of a numeric field.
inline int ArrowsId(const form::ControlRow& row) noexcept {
    return ControlId(row) + 1000;
}

}  // namespace complexcalc::win32
