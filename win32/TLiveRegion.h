#pragma once

#include <windows.h>

#include <oleacc.h>

namespace complexcalc::win32 {

// A control whose new text a screen reader speaks wherever the focus is: a polite live region
// of UI Automation, announced after each change, the same text again included.
class TLiveRegion {
  public:
    explicit TLiveRegion(HWND control);
    ~TLiveRegion();
    TLiveRegion(const TLiveRegion&) = delete;
    TLiveRegion& operator=(const TLiveRegion&) = delete;

    // Tells screen readers that the control's text is new.
    void Announce();

  private:
    // Annotates the control as a polite live region.
    void MarkLive();

    HWND control_;
    bool marked_ = false;
    // Holds the live setting; nullptr where the system has no annotation service (Wine).
    IAccPropServices* services_ = nullptr;
};

}  // namespace complexcalc::win32
