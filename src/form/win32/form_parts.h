#pragma once
// The form's own parts, shared by the files that make up Form and seen by
// nothing else.
#include <memory>
#include <optional>
#include <vector>

#include "form/win32/form.h"
#include "form/win32/label.h"
#include "form/win32/picture_button.h"

namespace mirelon::form::win32 {

// A page or a group box: a window of ours whose painting and whose
// children's notifications are the form's business.
class Form::Panel final : public WindowProcedure {
 public:
  Panel(Form& form, int row) : form_(form), row_(row) {}
  void Create(HWND parent, int id, const wchar_t* text);
  ~Panel() override { DestroyOwnWindow(); }

 protected:
  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override;

 private:
  Form& form_;
  int row_;
};

struct Form::Component {
  HWND hwnd = nullptr;                             // the system's controls
  std::unique_ptr<Panel> panel;                    // pages and group boxes
  std::unique_ptr<Label> label;                    // labels
  std::optional<picture::win32::Picture> picture;  // images and picture buttons
  ButtonPicture onButton;                          // what a picture button paints
};

struct Form::SurfaceCache {
  mirelon::win32::OwnedBitmap bitmap;  // the surface's background as painted
  mirelon::win32::OwnedBrush brush;    // a pattern of it, for transparent children
};

// Everything a layout for one DPI needs that can fail to be made, made
// before any of it is used; the old ones land here when it is committed and
// go when it does.
struct Form::PreparedLayout {
  int dpi;
  mirelon::win32::OwnedFont font;
  LayoutScale scale;
  std::vector<std::optional<picture::win32::Picture>> pictures;  // by row
};

}  // namespace mirelon::form::win32
