#pragma once

#include <windows.h>

#include <string>

namespace complexcalc::win32test {

// Ends the test program when one stretch of its work runs far longer than it ever does, and says
// first where it stood: a program or a wait that hangs would otherwise hold the stage until its
// own timeout, which names nothing. What it prints: the stretch, every calculator window and
// whether its thread still answers, and the places in this program that its main thread's stack
// holds, as offsets to read with addr2line. The calculators it finds are ended with it.
class TStallWatch {
  public:
    // Watches the thread that makes it.
    explicit TStallWatch(DWORD limitMilliseconds);
    ~TStallWatch();
    TStallWatch(const TStallWatch&) = delete;
    TStallWatch& operator=(const TStallWatch&) = delete;

    // The stretch that runs from now until the next Begin or End.
    void Begin(const std::string& what);
    void End();

  private:
    static DWORD WINAPI Watch(void* self);
    void Report() const;

    const DWORD limit_;
    const ULONG_PTR stackBase_;  // of the thread that made the watch, the one it watches
    HANDLE mainThread_ = nullptr;
    HANDLE stop_ = nullptr;
    HANDLE watcher_ = nullptr;
    CRITICAL_SECTION lock_;
    std::string what_;
    ULONGLONG began_ = 0;  // 0: no stretch runs
};

}  // namespace complexcalc::win32test
