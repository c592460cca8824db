#pragma once

#include <windows.h>

namespace complexcalc::win32 {

// The layout is designed at 96 DPI; a window scales every position, size and font height to
// the DPI of the monitor it is on.
class TScale {
  public:
    explicit TScale(UINT dpi) noexcept : dpi_(dpi) {}

    int operator()(int designed) const noexcept {
        return MulDiv(designed, static_cast<int>(dpi_), 96);
    }
    UINT Dpi() const noexcept { return dpi_; }

  private:
    UINT dpi_;
};

}  // namespace complexcalc::win32
