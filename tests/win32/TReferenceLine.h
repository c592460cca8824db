#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

#include "tests/win32/DriverSteps.h"

namespace complexcalc::win32test {

// A read-only edit of the driver's own, of the common controls that the program's manifest
// asks for, showing a line: what the edit control does by itself with a double-click, to
// compare with what the program does where its own rule has nothing to say.
class TReferenceLine {
  public:
    // `manifestOf` is the program whose manifest names the common controls.
    TReferenceLine(const std::wstring& manifestOf, const std::wstring& line);
    ~TReferenceLine();
    TReferenceLine(const TReferenceLine&) = delete;
    TReferenceLine& operator=(const TReferenceLine&) = delete;

    bool Made() const noexcept { return edit_ != nullptr; }
    HWND Edit() const noexcept { return edit_; }
    // A real double-click on the character at `unit`, a third into it; the selection then.
    EditSelection DoubleClick(std::size_t unit);

  private:
    void TakeMessages(int milliseconds);

    HANDLE context_ = INVALID_HANDLE_VALUE;
    HWND window_ = nullptr;
    HWND edit_ = nullptr;
};

// The point a third into the character at `unit` of a one-line edit, in its client area.
POINT IntoCharacter(HWND edit, std::size_t unit);

}  // namespace complexcalc::win32test
