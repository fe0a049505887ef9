#pragma once
// What the main window shows while a listing runs beside it: after a short
// while, the number of names found so far, drawn over the picture's tray in
// the window's font and the labels' colour, and the "working in the
// background" cursor; both go when the listing ends.
#include <chrono>
#include <cstddef>
#include <string>

#include "form/layout.h"

namespace mirelon::ui::main_form {

// Quick listings show nothing; after this the count and the cursor show.
inline constexpr std::chrono::milliseconds kProgressDelay{500};
// The count is looked at this often, and drawn again only when it changed.
inline constexpr unsigned kProgressPeriodMs = 100;
// Where the count stands, centred, in 96-DPI pixels: inside the tray.
inline constexpr form::Rect kCountArea{8, 26, 112, 13};

// "12,345 件": the count with a comma between every three digits.
std::wstring ListedCountText(std::size_t names);

}  // namespace mirelon::ui::main_form
