#pragma once

#include <windows.h>

namespace complexcalc::win32test {

// The clipboard held open by the driver, as a slow or hung program holds it, until destroyed:
// no other program can open it meanwhile.
class TClipboardHold {
  public:
    TClipboardHold();
    ~TClipboardHold();
    TClipboardHold(const TClipboardHold&) = delete;
    TClipboardHold& operator=(const TClipboardHold&) = delete;

    bool Held() const noexcept { return held_; }

  private:
    bool held_ = false;
};

}  // namespace complexcalc::win32test
