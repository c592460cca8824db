#pragma once

#include <windows.h>

namespace complexcalc::win32 {

// While it lives, the repeats of a held Return (WM_KEYDOWN with the previous-state bit set)
// pass unanswered through the dialog keyboard of the thread's dialogs: Return held in a field
// opens the error dialog with its first press, and its repeats must not answer it. A fresh
// press answers it as ever.
class THeldReturnFilter {
  public:
    THeldReturnFilter();
    ~THeldReturnFilter();
    THeldReturnFilter(const THeldReturnFilter&) = delete;
    THeldReturnFilter& operator=(const THeldReturnFilter&) = delete;

    // Whether `message` is a repeat of a held Return.
    static bool IsRepeatedReturn(const MSG& message) noexcept;

  private:
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam);

    HHOOK hook_ = nullptr;
};

}  // namespace complexcalc::win32
