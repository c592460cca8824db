#pragma once

#include <windows.h>

#include <vector>

#include "tests/win32/FontBlock.h"
#include "tests/win32/TProgram.h"

namespace complexcalc::win32test {

// The fonts the controls of a program show their texts in, as WM_GETFONT and GetObject give
// them inside its process: read there by the font reader, win32_font-reader.dll beside the
// driver, at the moment this is made.
class TControlFonts {
  public:
    explicit TControlFonts(const TProgram& p);

    // Whether the reader wrote the fonts.
    bool Read() const noexcept { return read_; }
    // The font of `control`; all zeros when it has none, or none was read.
    LOGFONTW Of(HWND control) const;
    LONG HeightOf(HWND control) const { return Of(control).lfHeight; }

  private:
    bool read_ = false;
    std::vector<FontBlock::Entry> entries_;
};

}  // namespace complexcalc::win32test
