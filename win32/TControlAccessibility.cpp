#include "win32/TControlAccessibility.h"

#include <unordered_map>

#include "win32/AccessibilityFunctions.h"
#include "win32/Utf.h"

namespace complexcalc::win32 {

namespace {

// Each subclassed control's object, found by the one window procedure they share. Kept in the
// process: a comctl32 subclass looks itself up in a window property, under Wine a server call
// for every message of every control.
std::unordered_map<HWND, const TControlAccessibility*>& Subclassed() {
    static std::unordered_map<HWND, const TControlAccessibility*> controls;
    return controls;
}

// What a screen reader calls each kind of control: a result line is a read-only text, which the
// mouse can select.
long RoleOf(form::ControlKind kind) noexcept {
    switch (kind) {
        case form::ControlKind::label:
            return ROLE_SYSTEM_STATICTEXT;
        case form::ControlKind::resultLabel:
        case form::ControlKind::realField:
        case form::ControlKind::integerField:
            return ROLE_SYSTEM_TEXT;
        case form::ControlKind::list:
            return ROLE_SYSTEM_COMBOBOX;
        case form::ControlKind::button:
            return ROLE_SYSTEM_PUSHBUTTON;
    }
    return ROLE_SYSTEM_CLIENT;
}

}  // namespace

TControlAccessibility::TControlAccessibility(HWND control, const form::ControlRow& row)
    : control_(control),
      texts_{.name = Widen(row.accessibleName),
             .description = Widen(row.accessibleDescription),
             .textIsValue = row.kind == form::ControlKind::list,
             .role = RoleOf(row.kind)} {
    Subclassed()[control_] = this;
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
}

TControlAccessibility::~TControlAccessibility() {
    // Only while no later subclass sits on top, which would be cut off; a destroyed control
    // has no procedure left.
    if (GetWindowLongPtrW(control_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Proc)) {
        SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    }
    Subclassed().erase(control_);
}

LRESULT CALLBACK TControlAccessibility::Proc(HWND control, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    const auto found = Subclassed().find(control);
    if (found == Subclassed().end()) return DefWindowProcW(control, message, wParam, lParam);
    const TControlAccessibility* accessibility = found->second;
    // The object id is a 32-bit value, whatever the width of lParam.
    if (message != WM_GETOBJECT || static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) {
        return CallWindowProcW(accessibility->previous_, control, message, wParam, lParam);
    }
    if (Accessibility().lresultFromObject == nullptr) {
        return CallWindowProcW(accessibility->previous_, control, message, wParam, lParam);
    }
    TAccessibleControl* object = nullptr;
    // No error unwinds through the system's frames: without an object of its own (no memory
    // for its texts, no standard object) the control answers as it would have.
    try {
        object = TAccessibleControl::Create(control, accessibility->texts_);
    } catch (...) {
        object = nullptr;
    }
    if (object == nullptr) {
        return CallWindowProcW(accessibility->previous_, control, message, wParam, lParam);
    }
    const LRESULT result = Accessibility().lresultFromObject(__uuidof(IAccessible), wParam,
                                                             static_cast<IAccessible*>(object));
    object->Release();
    return result;
}

}  // namespace complexcalc::win32
