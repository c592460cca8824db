/*
 * Copies a window's screen rectangle into a 32-bit top-down DIB section and keeps its pixels as
 * 0x00RRGGBB rows; Grey averages the three channels.
 */
#include "tests/win32/ScreenPixels.h"

namespace complexcalc::win32test {

int ScreenPixels::Grey(int x, int y) const {
    const std::uint32_t p = At(x, y);
    // Integer mean: 0x00FF8000 gives (255+128+0)/3 = 127.
    return static_cast<int>((((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3);
}

ScreenPixels ReadScreen(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    ScreenPixels read;
    read.width = r.right - r.left;
    read.height = r.bottom - r.top;
    // An empty or inverted rectangle returns with no pixels captured.
    if (read.width <= 0 || read.height <= 0) return read;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = read.width;
    info.bmiHeader.biHeight = -read.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, read.width, read.height, screen, r.left, r.top, SRCCOPY);
    // The copy must land in the section's memory before it is read through bits.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    read.pixels.assign(pixels, pixels + static_cast<std::size_t>(read.width) * read.height);
    // The top byte is cleared so pixels compare equal to colours built without alpha.
    for (std::uint32_t& p : read.pixels) p &= 0xFFFFFF;
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    return read;
}

}  // namespace complexcalc::win32test
