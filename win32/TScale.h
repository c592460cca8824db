#pragma once

#include <windows.h>

namespace complexcalc::win32 {

// The layout is designed at 96 DPI and the system's default text size; a window scales every
// position, size and font height to the DPI of the monitor it is on times the user's text
// scale, which together make its layout DPI.
class TScale {
  public:
    // At `dpi` with the default text size.
    explicit TScale(UINT dpi) noexcept : dpi_(dpi), layoutDpi_(dpi) {}
    TScale(UINT dpi, UINT layoutDpi) noexcept : dpi_(dpi), layoutDpi_(layoutDpi) {}

    // At `dpi` with the text size the user set for the whole system.
    static TScale WithSystemTextAt(UINT dpi);

    int operator()(int designed) const noexcept {
        return MulDiv(designed, static_cast<int>(layoutDpi_), 96);
    }
    // The monitor's DPI, which the system's frame and metrics are asked for.
    UINT Dpi() const noexcept { return dpi_; }
    // The monitor's DPI times the text scale.
    UINT LayoutDpi() const noexcept { return layoutDpi_; }

  private:
    UINT dpi_;
    UINT layoutDpi_;
};

}  // namespace complexcalc::win32
