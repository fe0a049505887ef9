#pragma once
// The base of every window of our own classes. The object is found from its
// window through GWLP_USERDATA, set at WM_NCCREATE and cleared at
// WM_NCDESTROY; each derived class receives its messages in one member
// function with a plain switch. No exception ever unwinds into the system:
// an error raised while a message is handled is shown in the application's
// error display, and the window goes on with the next message.
#include <windows.h>

namespace mirelon::form::win32 {

class WindowProcedure {
 public:
  WindowProcedure() = default;
  WindowProcedure(const WindowProcedure&) = delete;
  WindowProcedure& operator=(const WindowProcedure&) = delete;

  HWND Handle() const { return hwnd_; }

  // Registers a class whose windows are driven by WindowProcedure objects;
  // once per class name and process.
  static void RegisterClass(const wchar_t* className, UINT style, HBRUSH background,
                            HICON icon = nullptr, HICON smallIcon = nullptr);

 protected:
  virtual ~WindowProcedure() = default;

  // Creates the window for this object; throws AppError when it cannot.
  HWND CreateHandle(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style,
                    int x, int y, int width, int height, HWND parent, int id = 0);

  virtual LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) = 0;
  LRESULT Default(UINT message, WPARAM w, LPARAM l) {
    return ::DefWindowProcW(hwnd_, message, w, l);
  }
  // After WM_NCDESTROY: the window `former` is gone and Handle() is null.
  virtual void OnDestroyed(HWND /*former*/) {}

  // For destructors: the window goes without reaching this object, whose
  // derived parts are already gone, and without OnDestroyed.
  void DestroyOwnWindow() noexcept;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l);

  HWND hwnd_ = nullptr;
};

}  // namespace mirelon::form::win32
