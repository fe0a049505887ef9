#pragma once
// The main window's layout: a small fixed drop target with two link labels
// over its background picture, in 96-DPI pixels.
#include <array>

#include "form/layout_table.h"
#include "ui/picture_ids.h"

namespace mirelon::ui::main_form {

using form::ControlSpec;
using form::kHandCursor;
using form::Kind;
using form::kNoParent;
using form::kNotify;

inline constexpr wchar_t kClassName[] = L"TMainForm";
inline constexpr wchar_t kCaption[] = L"ミレロン";
inline constexpr form::Size kClientSize{180, 65};

enum Row : int { Ibg, Lsetting, Lhelp, kRows };

// Left unformatted: a row a line, a table read across (as the tests read it too).
// clang-format off
inline constexpr std::array<ControlSpec, kRows> kLayout = {{
    {L"Ibg", Kind::Image, kNoParent, {0, 0, 180, 65}, L"", MIRELON_PICTURE_BACKGROUND, {180, 65}},
    {L"Lsetting", Kind::Label, kNoParent, {132, 4, 38, 13}, L"設定(&S)", 0, {}, kHandCursor | kNotify},
    {L"Lhelp", Kind::Label, kNoParent, {132, 20, 44, 13}, L"ヘルプ(&H)", 0, {}, kHandCursor | kNotify},
}};
// clang-format on

// The labels are what the Tab key reaches; the window itself has the focus
// until it is pressed.
inline constexpr std::array<int, 2> kTabOrder = {Lsetting, Lhelp};

}  // namespace mirelon::ui::main_form
