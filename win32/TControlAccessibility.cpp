#include "win32/TControlAccessibility.h"

#include <commctrl.h>

#include "win32/Utf.h"

namespace complexcalc::win32 {

namespace {

// Apart from the controls' other subclasses, which use 1.
constexpr UINT_PTR kSubclassId = 2;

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
    SetWindowSubclass(control_, Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

TControlAccessibility::~TControlAccessibility() {
    RemoveWindowSubclass(control_, Proc, kSubclassId);
}

LRESULT CALLBACK TControlAccessibility::Proc(HWND control, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    // The object id is a 32-bit value, whatever the width of lParam.
    if (message != WM_GETOBJECT || static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) {
        return DefSubclassProc(control, message, wParam, lParam);
    }
    const auto* accessibility = reinterpret_cast<const TControlAccessibility*>(self);
    TAccessibleControl* object = nullptr;
    // No error unwinds through the system's frames: without an object of its own (no memory
    // for its texts, no standard object) the control answers as it would have.
    try {
        object = TAccessibleControl::Create(control, accessibility->texts_);
    } catch (...) {
        object = nullptr;
    }
    if (object == nullptr) return DefSubclassProc(control, message, wParam, lParam);
    const LRESULT result =
        LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
    object->Release();
    return result;
}

}  // namespace complexcalc::win32
