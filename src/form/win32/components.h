#pragma once
// The components of a form: a window for each row of its layout table but
// the images (the system's controls, our labels, and panels for pages and
// group boxes), made in table order so that parents come first, with the
// pictures the layout in use gave them. Of the pages of the page control
// one shows at a time. Made and owned here; laid out by LayoutCommit and
// painted on by Surfaces.
#include <windows.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "form/layout_table.h"
#include "form/win32/label.h"
#include "form/win32/picture_button.h"
#include "form/win32/window_procedure.h"
#include "picture/win32/picture.h"
#include "win32/unique_handle.h"

namespace mirelon::form::win32 {

// Where a page's or a group box's messages go: its painting and its
// children's notifications are its form's business.
class PanelMessages {
 public:
  // A message to the panel of row; false leaves it to the default handling.
  virtual bool PanelMessage(int row, UINT message, WPARAM w, LPARAM l, LRESULT& result) = 0;

 protected:
  ~PanelMessages() = default;
};

// A page or a group box: a window of ours that only passes its messages on.
class Panel final : public WindowProcedure {
 public:
  Panel(PanelMessages& to, int row) : to_(to), row_(row) {}
  static void RegisterClass();
  void Create(HWND parent, int id, const wchar_t* text);
  ~Panel() override { DestroyOwnWindow(); }

 protected:
  LRESULT OnMessage(UINT message, WPARAM w, LPARAM l) override;

 private:
  PanelMessages& to_;
  int row_;
};

struct Component {
  HWND hwnd = nullptr;                             // the system's controls
  std::unique_ptr<Panel> panel;                    // pages and group boxes
  std::unique_ptr<Label> label;                    // labels
  std::optional<picture::win32::Picture> picture;  // images and picture buttons
  ButtonPicture onButton;                          // what a picture button paints
};

class Components {
 public:
  explicit Components(LayoutTable table);
  Components(const Components&) = delete;
  Components& operator=(const Components&) = delete;

  // Makes every component inside the form's window; panels pass their
  // messages to panels. Throws when a component cannot be made.
  void Create(HWND form, PanelMessages& panels);
  // The picture buttons' tips watch the buttons: they go first, before
  // the window that holds them all.
  void DestroyTooltips() noexcept { tooltips_.reset(); }

  std::size_t size() const { return rows_.size(); }
  Component& operator[](std::size_t row) { return rows_[row]; }
  const Component& operator[](std::size_t row) const { return rows_[row]; }
  // The window of a windowed component (all kinds but images).
  HWND Control(int row) const;
  // The row of a component's window; -1 for any other window.
  int RowOf(HWND control) const;

  // The page control's row; -1 when the form has none.
  int PageControlRow() const;
  // The page whose tab is selected shows, and only it.
  void ShowSelectedPage();
  // Ctrl+Tab (back: with Shift): the next page round, shown.
  void SelectNextPage(bool back);

 private:
  void CreateTooltips(HWND form);

  LayoutTable table_;
  std::vector<Component> rows_;
  mirelon::win32::OwnedWindow tooltips_;  // owned by the form's window, and gone before it
};

}  // namespace mirelon::form::win32
