#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace complexcalc::win32 {

// A balloon tip under a control that tells the user of an input the form refused: shown on the
// spot, gone with the control's next input, its focus's loss, or after a few seconds. The
// tooltip window is made when first shown.
class TBalloonTip {
  public:
    explicit TBalloonTip(HWND control) noexcept : control_(control) {}
    ~TBalloonTip();
    TBalloonTip(const TBalloonTip&) = delete;
    TBalloonTip& operator=(const TBalloonTip&) = delete;

    void Show(std::string_view text);
    void Hide();

  private:
    static void CALLBACK HideLater(HWND tip, UINT message, UINT_PTR timer, DWORD time);

    HWND control_;
    HWND tip_ = nullptr;
    std::wstring text_;
    bool shown_ = false;
};

}  // namespace complexcalc::win32
