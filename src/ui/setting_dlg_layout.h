#pragma once
// The settings dialog's layout: its components in 96-DPI pixels, their
// texts, and the order the Tab key visits them in.
#include <array>

#include "form/layout_table.h"
#include "mirelon_version.h"
#include "ui/picture_ids.h"

namespace mirelon::ui::setting_dlg {

using form::ControlSpec;
using form::Kind;
using form::kMagentaKey;
using form::kNoParent;

inline constexpr wchar_t kCaption[] = L"設定";
inline constexpr form::Size kClientSize{318, 212};
inline constexpr wchar_t kBrowsePrompt[] = L"フォルダを選択して下さい。";
inline constexpr wchar_t kChooserTitle[] = L"テキストエディタの選択";
inline constexpr wchar_t kChooserFilter[] = L"実行ファイル (*.exe)\0*.exe\0";

// Rows of the table, in creation order.
enum Row : int {
  PageControl1,
  TabSheet1,
  Cclip,
  Gfolder,
  Efolder,
  BBTNfolder,
  Geditor,
  Eeditor,
  BBTNeditor,
  TabSheet3,
  Gencoding,
  RBshiftjis,
  RButf8,
  Lencoding,
  Gorder,
  RBfilesystem,
  RBexplorer,
  Csubfolders,
  TabSheet2,
  Iapp,
  Lapp,
  Lcopyright,
  BTNok,
  BTNcancel,
  kRows
};

// Left unformatted: a row a line, a table read across (as the tests read it too).
// clang-format off
inline constexpr std::array<ControlSpec, kRows> kLayout = {{
    {L"PageControl1", Kind::PageControl, kNoParent, {0, 0, 318, 173}, L"ページ"},
    {L"TabSheet1", Kind::Page, PageControl1, {}, L"環境設定"},
    {L"Cclip", Kind::CheckBox, TabSheet1, {10, 3, 223, 17}, L"結果をクリップボードにコピーする"},
    {L"Gfolder", Kind::GroupBox, TabSheet1, {10, 26, 287, 52}, L"保存先フォルダ"},
    {L"Efolder", Kind::Edit, Gfolder, {8, 20, 226, 21}, L""},
    {L"BBTNfolder", Kind::PictureButton, Gfolder, {240, 18, 39, 25}, L"保存先フォルダを選ぶ", MIRELON_PICTURE_FOLDER_CLOSED, {16, 16}, kMagentaKey},
    {L"Geditor", Kind::GroupBox, TabSheet1, {10, 84, 287, 52}, L"テキストエディタの指定"},
    {L"Eeditor", Kind::Edit, Geditor, {8, 20, 226, 21}, L""},
    {L"BBTNeditor", Kind::PictureButton, Geditor, {240, 18, 39, 25}, L"テキストエディタを選ぶ", MIRELON_PICTURE_FOLDER_OPEN, {16, 16}, kMagentaKey},
    {L"TabSheet3", Kind::Page, PageControl1, {}, L"出力"},
    {L"Gencoding", Kind::GroupBox, TabSheet3, {10, 3, 287, 56}, L"文字コード"},
    {L"RBshiftjis", Kind::RadioButton, Gencoding, {8, 17, 120, 17}, L"Shift_JIS (&J)"},
    {L"RButf8", Kind::RadioButton, Gencoding, {136, 17, 120, 17}, L"UTF-8 (&U)"},
    {L"Lencoding", Kind::Label, Gencoding, {8, 37, 239, 13}, L"Shift_JIS で表せない文字は「?」になります。"},
    {L"Gorder", Kind::GroupBox, TabSheet3, {10, 63, 287, 56}, L"並び順"},
    {L"RBfilesystem", Kind::RadioButton, Gorder, {8, 17, 223, 17}, L"ファイルシステムの順 (&F)"},
    {L"RBexplorer", Kind::RadioButton, Gorder, {8, 35, 223, 17}, L"エクスプローラーと同じ順 (&E)"},
    {L"Csubfolders", Kind::CheckBox, TabSheet3, {10, 125, 223, 17}, L"サブフォルダの中も一覧にする (&D)"},
    {L"TabSheet2", Kind::Page, PageControl1, {}, L"バージョン情報"},
    {L"Iapp", Kind::Image, TabSheet2, {7, 24, 48, 48}, L"", MIRELON_PICTURE_APP, {48, 48}},
    {L"Lapp", Kind::Label, TabSheet2, {64, 30, 128, 13}, L"ミレロン Version " MIRELON_VERSION},
    {L"Lcopyright", Kind::Label, TabSheet2, {64, 52, 241, 13}, L"" MIRELON_COPYRIGHT},
    {L"BTNok", Kind::Button, kNoParent, {60, 181, 90, 23}, L"OK(&O)"},
    {L"BTNcancel", Kind::Button, kNoParent, {168, 181, 90, 23}, L"キャンセル(&C)"},
}};
// clang-format on

// Tab visits only what the shown page holds, and each group of radio
// buttons once, at its chosen one.
inline constexpr std::array<int, 13> kTabOrder = {
    PageControl1, Cclip,        Efolder,    BBTNfolder,  Eeditor, BBTNeditor, RBshiftjis,
    RButf8,       RBfilesystem, RBexplorer, Csubfolders, BTNok,   BTNcancel};

}  // namespace mirelon::ui::setting_dlg
