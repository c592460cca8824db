// Loaded into the calculator's process by the test driver: writes the font of every child
// window of its calculator window into the driver's FontBlock, then leaves the process again,
// so that the next reading loads it and reads anew.
#include <windows.h>

#include "tests/win32/FontBlock.h"
#include "tests/win32/OwnCalculatorWindow.h"

using namespace complexcalc::win32test;

namespace {

// The font of one control into the next entry of the block.
BOOL CALLBACK ReadFont(HWND child, LPARAM parameter) {
    auto* b = reinterpret_cast<FontBlock*>(parameter);
    if (b->count == FontBlock::kMaxControls) return FALSE;
    // Answered by the window's own thread, which owns the controls.
    DWORD_PTR font = 0;
    SendMessageTimeoutW(child, WM_GETFONT, 0, 0, SMTO_BLOCK, 2000, &font);
    FontBlock::Entry& entry = b->entries[b->count++];
    entry.window = reinterpret_cast<UINT64>(child);
    if (font == 0 ||
        GetObjectW(reinterpret_cast<HFONT>(font), sizeof entry.font, &entry.font) == 0) {
        entry.font = LOGFONTW{};
    }
    return TRUE;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    HANDLE mapping =
        OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, FontBlockName(GetCurrentProcessId()).c_str());
    if (mapping == nullptr) return FALSE;
    auto* block = static_cast<FontBlock*>(
        MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(FontBlock)));
    HWND window = OwnCalculatorWindow();
    if (block != nullptr && window != nullptr) {
        block->count = 0;
        EnumChildWindows(window, ReadFont, reinterpret_cast<LPARAM>(block));
        InterlockedExchange(&block->done, 1);
    }
    if (block != nullptr) UnmapViewOfFile(block);
    CloseHandle(mapping);
    // Refused, so that it is unloaded at once: loading it again reads again.
    return FALSE;
}
