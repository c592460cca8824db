#pragma once

#include <windows.h>

#include <vector>

namespace complexcalc::win32test {

// The accessibility events of one kind that a process raises, as a screen reader receives
// them: a hook out of the process's context, whose events arrive while this thread takes its
// messages. One recorder at a time.
class TWinEventRecorder {
  public:
    struct Event {
        HWND window;
        LONG object;
        LONG child;
    };

    TWinEventRecorder(DWORD event, DWORD process);
    ~TWinEventRecorder();
    TWinEventRecorder(const TWinEventRecorder&) = delete;
    TWinEventRecorder& operator=(const TWinEventRecorder&) = delete;

    bool Hooked() const noexcept { return hook_ != nullptr; }
    // Takes this thread's messages until `count` events have come or `milliseconds` are over,
    // then a little longer, so that an event too many arrives too.
    const std::vector<Event>& WaitFor(std::size_t count, int milliseconds = 3000);
    void Clear() { events_.clear(); }

  private:
    static void CALLBACK Received(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                                  LONG child, DWORD thread, DWORD time);
    void TakeMessages(int milliseconds);

    HWINEVENTHOOK hook_ = nullptr;
    std::vector<Event> events_;
};

}  // namespace complexcalc::win32test
