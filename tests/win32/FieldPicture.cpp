#include "tests/win32/FieldPicture.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace complexcalc::win32test {

namespace {

// The client area's pixels as 0x00RRGGBB, row by row from the top; empty when it cannot be read.
std::vector<DWORD> Capture(HWND edit, int width, int height) {
    POINT origin{0, 0};
    ClientToScreen(edit, &origin);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        // The screen, not the edit's own DC: what the user sees, the marks drawn over it too.
        if (BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY)) {
            GdiFlush();
            const auto* first = static_cast<const DWORD*>(bits);
            pixels.assign(first, first + static_cast<std::size_t>(width) * height);
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Whether a pixel differs from the background as a character's ink does, its smoothed edges
// included.
bool IsInk(DWORD pixel, DWORD background) {
    int difference = 0;
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((pixel >> shift) & 0xFF);
        const int b = static_cast<int>((background >> shift) & 0xFF);
        difference = std::max(difference, std::abs(a - b));
    }
    return difference > 48;
}

}  // namespace

std::string FieldPicture::Described() const {
    if (!captured) return "not captured";
    return "ink to column " + std::to_string(lastInk) + " of " + std::to_string(width) +
           ", above the baseline to " + std::to_string(lastTall) + ", " +
           std::to_string(dotsAfter) + " dots after it";
}

FieldPicture ReadFieldPicture(HWND edit) {
    FieldPicture picture;
    RECT client{};
    GetClientRect(edit, &client);
    // The text area, within the client area where the edit draws its border there (Wine).
    RECT area{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    const int width = client.right;
    const int height = client.bottom;
    if (IsRectEmpty(&area) || area.right > width || area.bottom > height) return picture;
    std::vector<DWORD> pixels;
    for (int attempt = 0; attempt < 30; ++attempt) {
        Sleep(100);
        std::vector<DWORD> again = Capture(edit, width, height);
        if (!again.empty() && again == pixels) break;
        pixels = std::move(again);
    }
    if (pixels.empty()) return picture;
    picture.captured = true;
    picture.width = area.right - area.left;
    // Below the line of text, above any border, the edit's background.
    const int below = std::min<int>(height - 1, (area.bottom + height) / 2);
    const DWORD background = pixels[static_cast<std::size_t>(below) * width + width / 2];
    const auto ink = [&](int x, int y) {
        return IsInk(pixels[static_cast<std::size_t>(y) * width + area.left + x], background);
    };
    int bottom = -1;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (ink(x, y)) bottom = y;
        }
    }
    if (bottom < 0) return picture;
    // A dot of the ellipsis or a separator lies within the baseline's two rows and the one
    // below, where a comma ends; a digit reaches far above them.
    const auto tall = [&](int x) {
        for (int y = area.top; y < bottom - 2; ++y) {
            if (ink(x, y)) return true;
        }
        return false;
    };
    const auto any = [&](int x) {
        for (int y = area.top; y < area.bottom; ++y) {
            if (ink(x, y)) return true;
        }
        return false;
    };
    for (int x = 0; x < picture.width; ++x) {
        if (tall(x)) picture.lastTall = x;
        if (any(x)) picture.lastInk = x;
    }
    bool inDot = false;
    for (int x = picture.lastTall + 1; x < picture.width; ++x) {
        const bool dot = any(x);
        if (dot && !inDot) ++picture.dotsAfter;
        inDot = dot;
    }
    return picture;
}

}  // namespace complexcalc::win32test
