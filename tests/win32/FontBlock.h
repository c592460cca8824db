#pragma once

#include <windows.h>

#include <string>

namespace complexcalc::win32test {

// Shared between the driver and the font reader it loads into the program: the font of each
// child window of the calculator, read inside the program's process, where a font handle means
// something (Wine answers WM_GETFONT from another process with nothing).
struct FontBlock {
    static constexpr int kMaxControls = 128;
    struct Entry {
        UINT64 window;  // the control's handle, the same in every process
        LOGFONTW font;
    };
    // Written by the reader once every entry is in place; 0 while nothing was read.
    volatile LONG done;
    LONG count;
    Entry entries[kMaxControls];
};

// The block of the program of process `id`: each program read has one of its own.
inline std::wstring FontBlockName(DWORD id) {
    return L"Local\\complexcalc-driver-fonts-" + std::to_wstring(id);
}

}  // namespace complexcalc::win32test
