#include "win32/TLiveRegion.h"

#include "win32/AccessibilityFunctions.h"

namespace complexcalc::win32 {

namespace {

// UI Automation's LiveSetting property (Windows 8), which annotates an MSAA object.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
// LiveSetting's value Polite: spoken once the screen reader has said what it is saying.
constexpr LONG kPolite = 1;
// EVENT_OBJECT_LIVEREGIONCHANGED of Windows 8; on Windows 7 no one listens for it.
constexpr DWORD kLiveRegionChanged = 0x8019;

}  // namespace

TLiveRegion::TLiveRegion(HWND control) : control_(control) {}

void TLiveRegion::MarkLive() {
    // Set before the first announcement, which makes a screen reader read it, and not at start,
    // where the annotation service would cost every start its load.
    marked_ = true;
    Accessibility();  // the thread's apartment, which the service needs
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services_)))) {
        services_ = nullptr;
        return;
    }
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    // Where the service cannot keep the setting, the announcement below still reaches the
    // screen readers that listen for it.
    if (FAILED(services_->SetHwndProp(control_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                      kLiveSettingProperty, polite))) {
        services_->Release();
        services_ = nullptr;
    }
}

TLiveRegion::~TLiveRegion() {
    if (services_ == nullptr) return;
    MSAAPROPID property = kLiveSettingProperty;
    services_->ClearHwndProps(control_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &property,
                              1);
    services_->Release();
}

void TLiveRegion::Announce() {
    if (!marked_) MarkLive();
    NotifyWinEvent(kLiveRegionChanged, control_, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace complexcalc::win32
