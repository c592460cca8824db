/*
 * Reads a control's MSAA client object from outside its process into an AccessibleReading, then
 * releases the object. TextOf and NumberOf each wrap one getter call, so a failed call or a
 * missing value gives an empty string or a zero instead of an error. RoleText turns a role number
 * into the system's wording.
 */
#include "tests/win32/AccessibleReading.h"

#include <oleacc.h>

#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace {

// The text of one of the object's getters; empty when it has none.
template <typename Getter>
std::string TextOf(Getter get) {
    BSTR text = nullptr;
    std::string read;
    if (SUCCEEDED(get(&text)) && text != nullptr) read = win32::Narrow(text);
    // SysFreeString accepts null, so this runs whether or not the getter filled `text`.
    SysFreeString(text);
    return read;
}

long NumberOf(HRESULT result, VARIANT& number) {
    // Only a VT_I4 result is taken; a failed call or any other variant type reads as 0.
    // VariantClear then releases whatever the getter put in the variant.
    const long read = SUCCEEDED(result) && number.vt == VT_I4 ? number.lVal : 0;
    VariantClear(&number);
    return read;
}

}  // namespace

AccessibleReading ReadAccessible(HWND control) {
    AccessibleReading reading;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
        object == nullptr) {
        // `found` stays false, and every text and number keeps its empty or zero default.
        return reading;
    }
    reading.found = true;
    VARIANT self{};
    self.vt = VT_I4;
    // CHILDID_SELF asks about the object itself rather than one of its children.
    self.lVal = CHILDID_SELF;
    reading.name = TextOf([&](BSTR* text) { return object->get_accName(self, text); });
    reading.description =
        TextOf([&](BSTR* text) { return object->get_accDescription(self, text); });
    reading.value = TextOf([&](BSTR* text) { return object->get_accValue(self, text); });
    VARIANT role{};
    reading.role = NumberOf(object->get_accRole(self, &role), role);
    VARIANT state{};
    reading.state = NumberOf(object->get_accState(self, &state), state);
    object->Release();
    return reading;
}

std::string RoleText(long role) {
    wchar_t text[128] = {};
    // GetRoleTextW returns 0 when it has no text; the message then shows the role's decimal
    // number.
    if (GetRoleTextW(static_cast<DWORD>(role), text, 128) == 0) return std::to_string(role);
    return win32::Narrow(text);
}

}  // namespace complexcalc::win32test
