// What assistive technology finds on the two forms, asked through oleacc as
// a screen reader asks, and the keyboard's way to the main window's labels:
// the Tab keys, the focus rectangle they show, Enter and Space, and the
// focus events a screen reader follows.
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/system_parts.h"
#include "setting/win32/setting_existence.h"
#include "support/client_pixels.h"
#include "support/main_form_under_test.h"
#include "support/main_window_test.h"
#include "support/message_pump.h"
#include "ui/main_form/layout.h"
#include "ui/setting_form/layout.h"
#include "ui/win32/main_form.h"
#include "ui/win32/setting_form.h"
#include "win32/com_ptr.h"
#include "win32/controls_context.h"
#include "win32/unique_handle.h"

namespace mirelon::ui {
namespace {

using mirelon::win32::ComPtr;
using tests::MainFormUnderTest;

struct Bstr {
  BSTR text = nullptr;
  ~Bstr() { ::SysFreeString(text); }
  std::wstring Value() const { return text ? std::wstring(text, ::SysStringLen(text)) : L"<null>"; }
};

VARIANT Self() {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = CHILDID_SELF;
  return v;
}

ComPtr<IAccessible> ClientObject(HWND window) {
  ComPtr<IAccessible> object;
  EXPECT_EQ(
      ::AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), object.put_void()),
      S_OK);
  return object;
}

std::wstring Name(const ComPtr<IAccessible>& object) {
  Bstr name;
  const HRESULT hr = object->get_accName(Self(), &name.text);
  return SUCCEEDED(hr) ? name.Value() : L"<failed>";
}

long State(const ComPtr<IAccessible>& object) {
  VARIANT state;
  ::VariantInit(&state);
  EXPECT_EQ(object->get_accState(Self(), &state), S_OK);
  return state.vt == VT_I4 ? state.lVal : -1;
}

// A key as the keyboard delivers it: to the window with the focus, through
// the message loop.
void Press(WPARAM key, LPARAM flags = 0) {
  const HWND focus = ::GetFocus();
  ASSERT_NE(focus, nullptr);
  ::PostMessageW(focus, WM_KEYDOWN, key, 1 | flags);
  ::PostMessageW(focus, WM_KEYUP, key, 1 | (1 << 30) | (1u << 31));
  tests::PumpWaitingMessages();
}

// Shift held, as GetKeyState reports it, for as long as this lives.
class ShiftHeld {
 public:
  ShiftHeld() {
    ::GetKeyboardState(saved_);
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    ::SetKeyboardState(keys);
  }
  ~ShiftHeld() { ::SetKeyboardState(saved_); }

 private:
  BYTE saved_[256];
};

// The focus events of this process, as a screen reader's hook sees them
// (out of context: delivered while this thread reads its messages).
class FocusEvents {
 public:
  FocusEvents()
      : hook_(::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, &Record,
                                ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT)) {
    instance_ = this;
  }
  ~FocusEvents() {
    ::UnhookWinEvent(hook_);
    instance_ = nullptr;
  }
  explicit operator bool() const { return hook_ != nullptr; }
  // The windows that took the focus as a whole client object, in order.
  std::vector<HWND> clients;

 private:
  static void CALLBACK Record(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                              DWORD) {
    if (instance_ && object == OBJID_CLIENT && child == CHILDID_SELF)
      instance_->clients.push_back(window);
  }
  static inline FocusEvents* instance_ = nullptr;
  HWINEVENTHOOK hook_;
};

// The label's pixels as it paints itself now.
std::vector<std::uint32_t> Painted(HWND label) { return tests::ClientPixels(label).All(); }

class Accessibility : public tests::MainWindowTest {};

TEST_F(Accessibility, TheLabelsArePushButtonsThatAScreenReaderCanPress) {
  MainFormUnderTest form(Ports());
  form.FormCreate();
  ::ShowWindow(form.Handle(), SW_SHOWNA);
  struct Case {
    int row;
    const wchar_t* name;
    const wchar_t* shortcut;
    const wchar_t* opens;
  } cases[] = {{main_form::Lsetting, L"設定(S)", L"Alt+S", L"settings"},
               {main_form::Lhelp, L"ヘルプ(H)", L"Alt+H", L"help"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opens);
    form.opened.clear();
    const ComPtr<IAccessible> label = ClientObject(form.Control(c.row));
    ASSERT_TRUE(label);
    VARIANT role;
    ::VariantInit(&role);
    ASSERT_EQ(label->get_accRole(Self(), &role), S_OK);
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(Name(label), c.name);
    Bstr shortcut, action;
    EXPECT_EQ(label->get_accKeyboardShortcut(Self(), &shortcut.text), S_OK);
    EXPECT_EQ(shortcut.Value(), c.shortcut);
    EXPECT_EQ(label->get_accDefaultAction(Self(), &action.text), S_OK);
    EXPECT_EQ(action.Value(), L"押す");
    EXPECT_EQ(
        State(label) & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_UNAVAILABLE),
        STATE_SYSTEM_FOCUSABLE);

    // Pressed: the caller has its answer before anything opens.
    EXPECT_EQ(label->accDoDefaultAction(Self()), S_OK);
    EXPECT_TRUE(form.opened.empty());
    tests::PumpWaitingMessages();
    EXPECT_EQ(form.opened, std::vector<std::wstring>{c.opens});

    // While a dialog has the window, it cannot be pressed, nor does a press
    // posted just before it opened go through.
    form.opened.clear();
    EXPECT_EQ(label->accDoDefaultAction(Self()), S_OK);
    ::EnableWindow(form.Handle(), FALSE);
    EXPECT_NE(State(label) & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_EQ(label->accDoDefaultAction(Self()), E_FAIL);
    tests::PumpWaitingMessages();
    ::EnableWindow(form.Handle(), TRUE);
    EXPECT_TRUE(form.opened.empty());
  }
}

TEST_F(Accessibility, TabReachesTheLabelsShowingTheFocusAndEnterAndSpacePressThem) {
  MainFormUnderTest form(Ports());
  form.FormCreate();
  ::ShowWindow(form.Handle(), SW_SHOW);
  ::SetForegroundWindow(form.Handle());
  ::SetFocus(form.Handle());
  tests::PumpWaitingMessages();
  const HWND setting = form.Control(main_form::Lsetting), help = form.Control(main_form::Lhelp);
  const std::vector<std::uint32_t> plain = Painted(help);
  FocusEvents events;
  ASSERT_TRUE(events);

  Press(VK_TAB);
  EXPECT_EQ(::GetFocus(), setting);
  Press(VK_TAB);
  EXPECT_EQ(::GetFocus(), help);
  EXPECT_NE(Painted(help), plain);
  EXPECT_NE(State(ClientObject(help)) & STATE_SYSTEM_FOCUSED, 0);
  {
    const ShiftHeld shift;
    Press(VK_TAB);
  }
  EXPECT_EQ(::GetFocus(), setting);
  EXPECT_EQ(Painted(help), plain);
  tests::PumpWaitingMessages();
  // The labels' focus events, each move once (the system may send its own
  // beside the label's).
  std::vector<HWND> moves;
  for (HWND w : events.clients)
    if ((w == setting || w == help) && (moves.empty() || moves.back() != w)) moves.push_back(w);
  EXPECT_EQ(moves, (std::vector<HWND>{setting, help, setting}));

  EXPECT_TRUE(form.opened.empty());
  Press(VK_RETURN);
  Press(VK_RETURN, 1 << 30);  // held: no second press
  Press(VK_TAB);
  Press(VK_SPACE);
  EXPECT_EQ(form.opened, (std::vector<std::wstring>{L"settings", L"help"}));

  // The window's own keys reach it from a focused label.
  ::PostMessageW(help, WM_SYSKEYDOWN, 'S', 1 | (1 << 29));
  tests::PumpWaitingMessages();
  EXPECT_EQ(form.opened.back(), L"settings");
}

TEST_F(Accessibility, EveryControlOfTheDialogHasAName) {
  setting::TSetting setting{L"C:\\out", L"notepad.exe", false};
  setting::win32::SystemExistenceChecks existence;
  const mirelon::win32::ControlsScope controls;
  win32::TSettingForm dialog(nullptr, setting, existence);
  dialog.FormCreate();
  using namespace setting_form;
  // Where the window's own text would not do: an edit's is its content,
  // the picture buttons show none.
  const std::map<int, std::wstring> named = {
      {Efolder, L"保存先フォルダ"},
      {Eeditor, L"テキストエディタの指定"},
      {BBTNfolder, L"保存先フォルダを選ぶ"},
      {BBTNeditor, L"テキストエディタを選ぶ"},
  };
  for (int row = 0; row < kRows; ++row) {
    if (kLayout[static_cast<std::size_t>(row)].kind == form::Kind::Image) continue;
    SCOPED_TRACE(
        ::testing::PrintToString(std::wstring(kLayout[static_cast<std::size_t>(row)].name)));
    const ComPtr<IAccessible> control = ClientObject(dialog.Control(row));
    ASSERT_TRUE(control);
    const std::wstring name = Name(control);
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name, L"<failed>");
    if (const auto it = named.find(row); it != named.end()) {
      EXPECT_EQ(name, it->second);
    }
  }
}

}  // namespace
}  // namespace mirelon::ui
