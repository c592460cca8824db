#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace complexcalc::win32test {

// The pixels of the screen within a rectangle, row by row from the top, as 0x00RRGGBB.
struct ScreenPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
    // The pixel's grey, from 0 (black) to 255.
    int Grey(int x, int y) const;
};

// What the screen shows of `window`, its frame included.
ScreenPixels ReadScreen(HWND window);

}  // namespace complexcalc::win32test
