#pragma once

#include <windows.h>

#include "form/TextScale.h"

namespace complexcalc::win32 {

// The model's text scale at the DPI of the monitor a window is on, with the text size read
// from the system: every position, size and font height of the layout goes through it.
class TScale {
  public:
    // At `dpi` with the default text size.
    explicit TScale(UINT dpi) noexcept : scale_(static_cast<int>(dpi)) {}

    // At `dpi` with the text size the user set for the whole system.
    static TScale WithSystemTextAt(UINT dpi);

    int operator()(int designed) const noexcept { return scale_(designed); }
    // The monitor's DPI, which the system's frame and metrics are asked for.
    UINT Dpi() const noexcept { return static_cast<UINT>(scale_.Dpi()); }
    // The monitor's DPI times the text scale.
    UINT LayoutDpi() const noexcept { return static_cast<UINT>(scale_.LayoutDpi()); }
    const form::TextScale& Text() const noexcept { return scale_; }

  private:
    explicit TScale(const form::TextScale& scale) noexcept : scale_(scale) {}

    form::TextScale scale_;
};

}  // namespace complexcalc::win32
