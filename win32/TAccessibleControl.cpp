/*
 * Wraps the standard accessible object that Windows makes for a control's client area. For the
 * control itself, it answers the name, description, role and, when asked to, the value from its
 * own texts. Child requests and every other property go to the standard object. The wrapper owns
 * one reference to that object and releases it when its own count drops to zero. Its dispatch
 * methods report that they are not implemented.
 */
#include "win32/TAccessibleControl.h"

#include <utility>

#include "win32/AccessibilityFunctions.h"
#include "win32/WindowText.h"

namespace complexcalc::win32 {

namespace {

// Only a VT_I4 holding CHILDID_SELF means the control; any other variant is a child and goes to
// the standard object.
bool IsSelf(const VARIANT& child) noexcept {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// A text as an accessible string; S_FALSE and none for an empty one, as for a missing text.
HRESULT Give(const std::wstring& text, BSTR* out) {
    if (out == nullptr) return E_INVALIDARG;
    *out = nullptr;
    // A screen reader sees S_FALSE with a null string as no text, the same as a missing one.
    if (text.empty()) return S_FALSE;
    // With no SysAllocStringLen from oleaut32, the string cannot be made, so this reports the same
    // failure as a failed allocation.
    if (Accessibility().sysAllocStringLen == nullptr) return E_OUTOFMEMORY;
    *out = Accessibility().sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

TAccessibleControl* TAccessibleControl::Create(HWND control, Texts texts) {
    IAccessible* standard = nullptr;
    // Three ways to give null: oleacc lacks the function, creation fails, or it succeeds with no
    // object.
    if (Accessibility().createStdAccessibleObject == nullptr ||
        FAILED(Accessibility().createStdAccessibleObject(
            control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))) ||
        standard == nullptr) {
        return nullptr;
    }
    // The reference that creation gave to standard passes to the wrapper, and the destructor
    // releases it.
    return new TAccessibleControl(control, standard, std::move(texts));
}

TAccessibleControl::TAccessibleControl(HWND control, IAccessible* standard, Texts texts)
    : control_(control), standard_(standard), texts_(std::move(texts)) {}

TAccessibleControl::~TAccessibleControl() {
    standard_->Release();
}

HRESULT TAccessibleControl::QueryInterface(REFIID id, void** object) {
    if (object == nullptr) return E_POINTER;
    // Each of these three returns the same IAccessible pointer, so queries for IUnknown all yield
    // one identity.
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
        IsEqualIID(id, __uuidof(IAccessible))) {
        *object = static_cast<IAccessible*>(this);
    } else if (IsEqualIID(id, __uuidof(IOleWindow))) {
        *object = static_cast<IOleWindow*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Each successful query adds a reference, which the caller owes a Release.
    AddRef();
    return S_OK;
}

ULONG TAccessibleControl::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG TAccessibleControl::Release() {
    const LONG left = InterlockedDecrement(&references_);
    // left is a local, so returning it after delete touches no member.
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// A count of zero tells callers there is no type information, so they go through IAccessible
// directly.
HRESULT TAccessibleControl::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT TAccessibleControl::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info != nullptr) *info = nullptr;
    return E_NOTIMPL;
}

HRESULT TAccessibleControl::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

HRESULT TAccessibleControl::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) {
    return E_NOTIMPL;
}

HRESULT TAccessibleControl::get_accName(VARIANT child, BSTR* name) {
    if (!IsSelf(child)) return standard_->get_accName(child, name);
    // With no name given, the control's window text is the name, such as a button's caption.
    return Give(texts_.name.empty() ? WindowText(control_) : texts_.name, name);
}

HRESULT TAccessibleControl::get_accDescription(VARIANT child, BSTR* description) {
    if (!IsSelf(child)) return standard_->get_accDescription(child, description);
    return Give(texts_.description, description);
}

HRESULT TAccessibleControl::get_accValue(VARIANT child, BSTR* value) {
    // The window text is the value only for controls marked textIsValue; for the rest, the
    // standard object answers.
    if (!IsSelf(child) || !texts_.textIsValue) return standard_->get_accValue(child, value);
    return Give(WindowText(control_), value);
}

HRESULT TAccessibleControl::get_accParent(IDispatch** parent) {
    return standard_->get_accParent(parent);
}

HRESULT TAccessibleControl::get_accChildCount(long* count) {
    return standard_->get_accChildCount(count);
}

HRESULT TAccessibleControl::get_accChild(VARIANT child, IDispatch** object) {
    return standard_->get_accChild(child, object);
}

HRESULT TAccessibleControl::get_accRole(VARIANT child, VARIANT* role) {
    if (!IsSelf(child)) return standard_->get_accRole(child, role);
    if (role == nullptr) return E_INVALIDARG;
    // The role comes from the texts only for the control itself; children keep the standard
    // object's roles.
    role->vt = VT_I4;
    role->lVal = texts_.role;
    return S_OK;
}

HRESULT TAccessibleControl::get_accState(VARIANT child, VARIANT* state) {
    // State, like the properties below, is left entirely to the standard object.
    return standard_->get_accState(child, state);
}

HRESULT TAccessibleControl::get_accHelp(VARIANT child, BSTR* help) {
    return standard_->get_accHelp(child, help);
}

HRESULT TAccessibleControl::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return standard_->get_accHelpTopic(file, child, topic);
}

HRESULT TAccessibleControl::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return standard_->get_accKeyboardShortcut(child, shortcut);
}

HRESULT TAccessibleControl::get_accFocus(VARIANT* focused) {
    return standard_->get_accFocus(focused);
}

HRESULT TAccessibleControl::get_accSelection(VARIANT* selected) {
    return standard_->get_accSelection(selected);
}

HRESULT TAccessibleControl::get_accDefaultAction(VARIANT child, BSTR* action) {
    return standard_->get_accDefaultAction(child, action);
}

HRESULT TAccessibleControl::accSelect(long flags, VARIANT child) {
    return standard_->accSelect(flags, child);
}

HRESULT TAccessibleControl::accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) {
    return standard_->accLocation(left, top, width, height, child);
}

HRESULT TAccessibleControl::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return standard_->accNavigate(direction, start, end);
}

HRESULT TAccessibleControl::accHitTest(long left, long top, VARIANT* child) {
    return standard_->accHitTest(left, top, child);
}

HRESULT TAccessibleControl::accDoDefaultAction(VARIANT child) {
    return standard_->accDoDefaultAction(child);
}

// Names come only from the texts given at creation.
HRESULT TAccessibleControl::put_accName(VARIANT, BSTR) {
    return E_NOTIMPL;
}

// A field's text changes only as the user types it, under the field's rules.
HRESULT TAccessibleControl::put_accValue(VARIANT, BSTR) {
    return E_NOTIMPL;
}

// Gives the control's handle, the window this object was created for.
HRESULT TAccessibleControl::GetWindow(HWND* window) {
    if (window == nullptr) return E_POINTER;
    *window = control_;
    return S_OK;
}

HRESULT TAccessibleControl::ContextSensitiveHelp(BOOL) {
    return E_NOTIMPL;
}

}  // namespace complexcalc::win32
