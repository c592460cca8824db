/*
 * Replaces the clipboard's contents with text, repeated text, a bitmap or data in a registered
 * format. Each public function builds its data, either as movable global memory or as a GDI
 * bitmap, and passes it to Put. Put opens and empties the clipboard and hands the data over. Once
 * SetClipboardData succeeds, the clipboard owns the handle; otherwise Put frees it.
 */
#include "tests/win32/ClipboardContents.h"

#include <windows.h>

#include <cstring>

namespace complexcalc::win32test {

namespace {

// Empties the clipboard and gives it `data` as `format`; frees `data` when it is not taken.
bool Put(UINT format, HANDLE data) {
    if (data == nullptr) return false;
    bool open = false;
    // Another process may hold the clipboard open, so the open is tried up to 20 times, 50 ms
    // apart, which is about one second.
    for (int attempt = 0; attempt < 20 && !(open = OpenClipboard(nullptr)); ++attempt) Sleep(50);
    bool taken = false;
    if (open) {
        EmptyClipboard();
        taken = SetClipboardData(format, data) != nullptr;
        CloseClipboard();
    }
    // A handle the clipboard did not take is still ours and is freed with its own kind's function:
    // DeleteObject for the bitmap, GlobalFree for memory.
    if (!taken) {
        if (format == CF_BITMAP) {
            DeleteObject(data);
        } else {
            GlobalFree(data);
        }
    }
    return taken;
}

// Movable memory of `bytes` filled by `fill`.
template <typename Fill>
HGLOBAL Memory(std::size_t bytes, Fill fill) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    // A failed allocation reaches Put as null, and Put returns false.
    if (memory == nullptr) return nullptr;
    fill(static_cast<char*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    return memory;
}

}  // namespace

bool PutClipboardText(std::wstring_view text) {
    // One extra unit holds the terminating null: "ab" takes (2 + 1) * 2 = 6 bytes with Windows'
    // 2-byte wchar_t.
    return Put(CF_UNICODETEXT, Memory((text.size() + 1) * sizeof(wchar_t), [&](char* to) {
                   std::memcpy(to, text.data(), text.size() * sizeof(wchar_t));
                   std::memset(to + text.size() * sizeof(wchar_t), 0, sizeof(wchar_t));
               }));
}

bool PutClipboardRepeated(wchar_t unit, std::size_t units) {
    return Put(CF_UNICODETEXT, Memory((units + 1) * sizeof(wchar_t), [&](char* to) {
                   auto* text = reinterpret_cast<wchar_t*>(to);
                   for (std::size_t i = 0; i < units; ++i) text[i] = unit;
                   text[units] = L'\0';
               }));
}

bool PutClipboardBitmap() {
    const BYTE pixels[2] = {0xFF, 0xFF};
    // A 1x1 monochrome bitmap. Its scan lines are word-aligned, so its single row takes two bytes.
    return Put(CF_BITMAP, CreateBitmap(1, 1, 1, 1, pixels));
}

bool PutClipboardPrivateFormat() {
    // The same name yields the same format id in every process; 0 means the registration failed.
    const UINT format = RegisterClipboardFormatW(L"ComplexCalcDriverDigits");
    if (format == 0) return false;
    // Four bytes: "42", the explicit null, and the literal's own null.
    return Put(format, Memory(4, [](char* to) { std::memcpy(to, "42\0", 4); }));
}

}  // namespace complexcalc::win32test
