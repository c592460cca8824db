/*
 * Records one kind of accessibility event from one process through an out-of-context hook, whose
 * callback reaches the live recorder only through the file-scope pointer and process set by the
 * constructor. Events arrive only while this thread takes messages, which WaitFor does in 20 ms
 * slices.
 */
#include "tests/win32/TWinEventRecorder.h"

namespace complexcalc::win32test {

namespace {

// The one recorder's events and process: the hook's callback has no parameter of its own.
std::vector<TWinEventRecorder::Event>* recorded = nullptr;
DWORD recordedProcess = 0;

}  // namespace

TWinEventRecorder::TWinEventRecorder(DWORD event, DWORD process) {
    recorded = &events_;
    recordedProcess = process;
    // Every process's, sorted out here: Wine delivers none to a hook for one process.
    hook_ = SetWinEventHook(event, event, nullptr, Received, 0, 0,
                            WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
}

TWinEventRecorder::~TWinEventRecorder() {
    if (hook_ != nullptr) UnhookWinEvent(hook_);
    // Cleared after unhooking, so a callback still queued records nothing.
    recorded = nullptr;
}

void CALLBACK TWinEventRecorder::Received(HWINEVENTHOOK, DWORD, HWND window, LONG object,
                                          LONG child, DWORD, DWORD) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (recorded != nullptr && process == recordedProcess) {
        recorded->push_back({window, object, child});
    }
}

void TWinEventRecorder::TakeMessages(int milliseconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    // Runs at least once, so even 0 ms takes the messages already queued.
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Returns early when input arrives, otherwise after 20 ms, so the loop neither spins nor
        // sleeps past an event.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    } while (GetTickCount64() < end);
}

const std::vector<TWinEventRecorder::Event>& TWinEventRecorder::WaitFor(std::size_t count,
                                                                        int milliseconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    while (events_.size() < count && GetTickCount64() < end) TakeMessages(20);
    TakeMessages(300);
    return events_;
}

}  // namespace complexcalc::win32test
