/*
 * Gets the fonts of a program's controls from inside its process. The constructor creates a shared
 * memory block named after the process id and loads the reader DLL into the program. If the reader
 * marks the block done, the constructor copies its entries. Of then looks up a control's font in
 * that copy by window handle.
 */
#include "tests/win32/ControlFonts.h"

namespace complexcalc::win32test {

TControlFonts::TControlFonts(const TProgram& p) {
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        sizeof(FontBlock), FontBlockName(p.ProcessId()).c_str());
    if (mapping == nullptr) return;
    auto* block = static_cast<FontBlock*>(
        MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(FontBlock)));
    if (block != nullptr) {
        // A mapping of the same name that already exists keeps its old contents, so `done` is
        // cleared to let only this load's write count.
        block->done = 0;
        // The reader refuses to stay loaded once it has written, so the load itself "fails".
        p.LoadInto(TProgram::BesideThisProgram(L"win32_font-reader.dll"));
        // LoadInto's result is not used; the `done` flag is the only sign that the reader wrote.
        read_ = block->done != 0;
        if (read_) entries_.assign(block->entries, block->entries + block->count);
        UnmapViewOfFile(block);
    }
    CloseHandle(mapping);
}

LOGFONTW TControlFonts::Of(HWND control) const {
    for (const FontBlock::Entry& entry : entries_) {
        // Handles are compared as the UINT64 values the block stores; the first matching entry
        // wins.
        if (entry.window == reinterpret_cast<UINT64>(control)) return entry.font;
    }
    return LOGFONTW{};
}

}  // namespace complexcalc::win32test
