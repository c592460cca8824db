#include "tests/win32/TStallWatch.h"

#include <cstdio>
#include <vector>

#include "tests/win32/TopLevelWindows.h"
#include "win32/ControlIds.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace {

// This program's code as it lies in memory, and the address it would have at its preferred
// base, which is what addr2line reads.
struct CodeRange {
    ULONG_PTR begin = 0;
    ULONG_PTR end = 0;
    ULONG_PTR rebase = 0;  // added to an address in the range to give the preferred one
};

CodeRange ThisProgramsCode() {
    const auto base = reinterpret_cast<ULONG_PTR>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
        if ((section->Characteristics & IMAGE_SCN_MEM_EXECUTE) == 0) continue;
        const ULONG_PTR begin = base + section->VirtualAddress;
        return {begin, begin + section->Misc.VirtualSize, nt->OptionalHeader.ImageBase - base};
    }
    return {};
}

// Where the main thread stands: its stack, from its top down to its base, holds the return
// addresses of the calls it is in, nearest first, among stale values that look alike.
std::vector<ULONG_PTR> CodeOnStack(HANDLE thread, ULONG_PTR stackBase, std::size_t most) {
    std::vector<ULONG_PTR> found;
    // No allocation while the thread is stopped: it may hold the heap's lock.
    found.reserve(most + 1);
    const CodeRange code = ThisProgramsCode();
    if (SuspendThread(thread) == static_cast<DWORD>(-1)) return found;
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    if (GetThreadContext(thread, &context) && code.begin != 0) {
        const auto in = [&](ULONG_PTR a) { return a >= code.begin && a < code.end; };
#ifdef _WIN64
        const ULONG_PTR instruction = context.Rip, stack = context.Rsp;
#else
        const ULONG_PTR instruction = context.Eip, stack = context.Esp;
#endif
        if (in(instruction)) found.push_back(instruction + code.rebase);
        for (auto* slot = reinterpret_cast<const ULONG_PTR*>(stack);
             reinterpret_cast<ULONG_PTR>(slot) < stackBase && found.size() < most; ++slot) {
            if (in(*slot)) found.push_back(*slot + code.rebase);
        }
    }
    ResumeThread(thread);
    return found;
}

// The highest address of the calling thread's stack: the end of the committed stretch of it that
// holds a variable of this call.
ULONG_PTR StackBaseHere() {
    volatile int here = 0;
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQuery(const_cast<int*>(&here), &region, sizeof region) == 0) return 0;
    return reinterpret_cast<ULONG_PTR>(region.BaseAddress) + region.RegionSize;
}

}  // namespace

TStallWatch::TStallWatch(DWORD limitMilliseconds)
    : limit_(limitMilliseconds), stackBase_(StackBaseHere()) {
    InitializeCriticalSection(&lock_);
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &mainThread_, 0,
                    FALSE, DUPLICATE_SAME_ACCESS);
    stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    watcher_ = CreateThread(nullptr, 0, Watch, this, 0, nullptr);
}

TStallWatch::~TStallWatch() {
    SetEvent(stop_);
    WaitForSingleObject(watcher_, INFINITE);
    CloseHandle(watcher_);
    CloseHandle(stop_);
    CloseHandle(mainThread_);
    DeleteCriticalSection(&lock_);
}

void TStallWatch::Begin(const std::string& what) {
    EnterCriticalSection(&lock_);
    what_ = what;
    began_ = GetTickCount64();
    LeaveCriticalSection(&lock_);
}

void TStallWatch::End() {
    EnterCriticalSection(&lock_);
    began_ = 0;
    LeaveCriticalSection(&lock_);
}

DWORD WINAPI TStallWatch::Watch(void* self) {
    auto* watch = static_cast<TStallWatch*>(self);
    while (WaitForSingleObject(watch->stop_, 1000) == WAIT_TIMEOUT) {
        EnterCriticalSection(&watch->lock_);
        const bool stalled = watch->began_ != 0 && GetTickCount64() - watch->began_ > watch->limit_;
        LeaveCriticalSection(&watch->lock_);
        if (!stalled) continue;
        watch->Report();
        std::fflush(stdout);
        // Not ExitProcess: the main thread may hold the locks that its clean-up would take.
        TerminateProcess(GetCurrentProcess(), 1);
    }
    return 0;
}

void TStallWatch::Report() const {
    std::printf("FAILED: \"%s\" still running after %lu s\n", what_.c_str(), limit_ / 1000);
    for (HWND window : TopLevelWindows({.className = win32::kWindowClass, .visibleOnly = false})) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        DWORD_PTR result = 0;
        const bool answers =
            SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &result) != 0;
        std::printf("  calculator process %lu: its window %s; its windows:", process,
                    answers ? "answers" : "does not answer within 2 s");
        for (HWND own : TopLevelWindows({.process = process, .visibleOnly = false})) {
            wchar_t name[257] = {};
            GetClassNameW(own, name, 257);
            // Read from the system's copy, without a message to a thread that may hang.
            wchar_t text[128] = {};
            GetWindowTextW(own, text, 128);
            std::printf(" %s \"%s\"%s", win32::Narrow(name).c_str(), win32::Narrow(text).c_str(),
                        IsWindowVisible(own) ? "" : " (hidden)");
        }
        std::printf("\n");
        if (HANDLE handle = OpenProcess(PROCESS_TERMINATE, FALSE, process)) {
            TerminateProcess(handle, 1);
            CloseHandle(handle);
        }
    }
    std::printf("  code addresses on the test program's main thread's stack, nearest first:");
    for (ULONG_PTR address : CodeOnStack(mainThread_, stackBase_, 12)) {
        std::printf(" 0x%llx", static_cast<unsigned long long>(address));
    }
    std::printf("\n");
}

}  // namespace complexcalc::win32test
