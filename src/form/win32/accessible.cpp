// Our IAccessible: a small COM object per WM_GETOBJECT that answers what
// AccessibleAnswer sets and hands everything else to the system's standard
// object for the same window. oleacc is bound late (mirelon::win32::Accessibility):
// only assistive technology asks, so a start without it never loads it.
#include "form/win32/accessible.h"

#include <commctrl.h>
#include <oleacc.h>

#include <new>
#include <utility>

#include "win32/com.h"
#include "win32/com_ptr.h"
#include "win32/system_functions.h"

namespace mirelon::form::win32 {

namespace {

constexpr UINT_PTR kNamedSubclassId = 0x4D41;  // one naming subclass per control

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT Text(const std::wstring& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = mirelon::win32::Accessibility().SysAllocString(text.c_str());
  return *out ? S_OK : E_OUTOFMEMORY;
}

class AccessibleObject final : public IAccessible, public IOleWindow {
 public:
  AccessibleObject(HWND window, mirelon::win32::ComPtr<IAccessible> standard,
                   AccessibleAnswer answer) noexcept
      : window_(window), standard_(std::move(standard)), answer_(std::move(answer)) {}
  AccessibleObject(const AccessibleObject&) = delete;
  AccessibleObject& operator=(const AccessibleObject&) = delete;

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible))
      *out = static_cast<IAccessible*>(this);
    else if (iid == __uuidof(IOleWindow))
      *out = static_cast<IOleWindow*>(this);
    else
      return *out = nullptr, E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override {
    return static_cast<ULONG>(::InterlockedIncrement(&references_));
  }
  STDMETHODIMP_(ULONG) Release() override {
    const LONG left = ::InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch: the standard object's type information, invoked on us, so a
  // caller through IDispatch hears the same answers.
  STDMETHODIMP GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                             DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                      VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    mirelon::win32::ComPtr<ITypeInfo> info;
    if (const HRESULT hr = standard_->GetTypeInfo(0, locale, info.put()); FAILED(hr)) return hr;
    return info->Invoke(static_cast<IAccessible*>(this), id, flags, params, result, exception,
                        badArgument);
  }

  // IOleWindow: the window, for WindowFromAccessibleObject.
  STDMETHODIMP GetWindow(HWND* window) override {
    if (!window) return E_POINTER;
    *window = window_;
    return S_OK;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IAccessible: what the answer sets, for the object itself; the rest is
  // the standard object's.
  STDMETHODIMP get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  STDMETHODIMP get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
  STDMETHODIMP get_accChild(VARIANT child, IDispatch** out) override {
    return standard_->get_accChild(child, out);
  }
  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
    if (IsSelf(child) && !answer_.name.empty()) return Text(answer_.name, name);
    return standard_->get_accName(child, name);
  }
  STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override {
    return standard_->get_accDescription(child, description);
  }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
    if (!IsSelf(child) || answer_.role == 0) return standard_->get_accRole(child, role);
    if (!role) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = answer_.role;
    return S_OK;
  }
  STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override {
    const HRESULT hr = standard_->get_accState(child, state);
    if (!IsSelf(child) || FAILED(hr)) return hr;
    if (state->vt != VT_I4) {
      mirelon::win32::Accessibility().VariantClear(state);
      state->vt = VT_I4;
      state->lVal = 0;
    }
    state->lVal |= answer_.state;
    if (answer_.focusable) {
      state->lVal |= STATE_SYSTEM_FOCUSABLE;
      if (::GetFocus() == window_) state->lVal |= STATE_SYSTEM_FOCUSED;
      if (!TakesInput(window_)) state->lVal |= STATE_SYSTEM_UNAVAILABLE;
    }
    return S_OK;
  }
  STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    if (IsSelf(child) && !answer_.shortcut.empty()) return Text(answer_.shortcut, shortcut);
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  STDMETHODIMP get_accFocus(VARIANT* focus) override { return standard_->get_accFocus(focus); }
  STDMETHODIMP get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (IsSelf(child) && !answer_.defaultAction.empty()) return Text(answer_.defaultAction, action);
    return standard_->get_accDefaultAction(child, action);
  }
  STDMETHODIMP accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  STDMETHODIMP accLocation(long* left, long* top, long* width, long* height,
                           VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  STDMETHODIMP accHitTest(long x, long y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  STDMETHODIMP accDoDefaultAction(VARIANT child) override {
    if (!IsSelf(child) || answer_.defaultAction.empty() || answer_.pressMessage == 0)
      return standard_->accDoDefaultAction(child);
    // A button that cannot be pressed now (a dialog has its window) says so.
    if (!TakesInput(window_)) return E_FAIL;
    return ::PostMessageW(window_, answer_.pressMessage, 0, 0) ? S_OK : E_FAIL;
  }
  STDMETHODIMP put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  STDMETHODIMP put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  ~AccessibleObject() = default;  // by Release only

  LONG references_ = 1;
  HWND window_;
  mirelon::win32::ComPtr<IAccessible> standard_;
  AccessibleAnswer answer_;
};

LRESULT CALLBACK NamedProcedure(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                DWORD_PTR data) noexcept {
  if (message == WM_GETOBJECT) {
    try {
      AccessibleAnswer answer;
      answer.name = reinterpret_cast<const wchar_t*>(data);
      if (const auto result = AnswerGetObject(control, w, l, std::move(answer))) return *result;
    } catch (...) {
      // No memory for the name: the system's own answer.
    }
  } else if (message == WM_NCDESTROY) {
    mirelon::win32::Controls().RemoveWindowSubclass(control, &NamedProcedure, kNamedSubclassId);
  }
  return mirelon::win32::Controls().DefSubclassProc(control, message, w, l);
}

}  // namespace

std::optional<LRESULT> AnswerGetObject(HWND window, WPARAM w, LPARAM l,
                                       AccessibleAnswer answer) noexcept {
  // The object id is a 32-bit value, whatever the width of LPARAM.
  if (static_cast<DWORD>(l) != static_cast<DWORD>(OBJID_CLIENT)) return std::nullopt;
  const mirelon::win32::AccessibilityFunctions& oleacc = mirelon::win32::Accessibility();
  if (!oleacc.LresultFromObject) return std::nullopt;
  mirelon::win32::UseCom();  // the object is marshalled to the asking process
  mirelon::win32::ComPtr<IAccessible> standard;
  if (FAILED(oleacc.CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                              standard.put_void())))
    return std::nullopt;
  mirelon::win32::ComPtr<AccessibleObject> object(
      new (std::nothrow) AccessibleObject(window, std::move(standard), std::move(answer)));
  if (!object) return std::nullopt;
  return oleacc.LresultFromObject(__uuidof(IAccessible), w,
                                  static_cast<IAccessible*>(object.get()));
}

void NameForAssistiveTechnology(HWND control, const wchar_t* name) {
  if (const auto subclass = mirelon::win32::Controls().SetWindowSubclass)
    subclass(control, &NamedProcedure, kNamedSubclassId, reinterpret_cast<DWORD_PTR>(name));
}

bool TakesInput(HWND window) {
  return ::IsWindowEnabled(window) && ::IsWindowVisible(window) &&
         ::IsWindowEnabled(::GetAncestor(window, GA_ROOT));
}

}  // namespace mirelon::form::win32
