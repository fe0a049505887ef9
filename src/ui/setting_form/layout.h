/*
 * Describes the dialog as data: a table with one entry per component, giving its parent, place,
 * text and picture. The Row values serve as the table's indices, as the parent references and as
 * the entries of the Tab order, so a component that is added or moved must change place in the
 * enum and the table alike. Places count from the parent's corner, so moving a group box takes its
 * contents along.
 */
#pragma once
// The settings dialog's layout: its components in 96-DPI pixels, their
// texts, and the order the Tab key visits them in.
#include <array>

#include "form/layout_table.h"
#include "mirelon_version.h"
#include "ui/picture_ids.h"

namespace mirelon::ui::setting_form {

using form::ControlSpec;
using form::Kind;
using form::kMagentaKey;
using form::kNoParent;

inline constexpr wchar_t kCaption[] = L"設定";
// The height is 213 for the pages, 8 above the buttons, 23 for the buttons and 8 below: 252.
inline constexpr form::Size kClientSize{318, 252};
inline constexpr wchar_t kBrowsePrompt[] = L"フォルダを選択して下さい。";
inline constexpr wchar_t kChooserTitle[] = L"テキストエディタの選択";
// Pairs of description and pattern, each ended by a null; the literal's own terminator gives the
// second null that closes the list.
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
  // The numbers in the page names do not give their order: the pages run 1, 3, 4, 5, 2.
  TabSheet3,
  Gencoding,
  RBshiftjis,
  RButf8,
  Lencoding,
  Gorder,
  RBfilesystem,
  RBexplorer,
  Csubfolders,
  TabSheet4,
  Gformat,
  // No letter after & is used twice in the dialog, even across pages; a new text needs one that is
  // still free.
  RBtext,
  RBtsv,
  RBcsv,
  Gcolumns,
  // The four boxes stand in two columns 130 wide: the first ends at 138, the second runs from 144
  // to 274, inside the group's 287.
  Csize,
  Cmodified,
  Ccreated,
  Cattributes,
  // This box and the next belong to the page, not to Gcolumns, so their places count from the
  // page.
  Cfullpath,
  Ctotals,
  TabSheet5,
  Gkinds,
  RBboth,
  RBfiles,
  RBfolders,
  // Belongs to the page and stands between two groups: Gkinds ends at 43, this runs from 47 to 64,
  // and Ginclude starts at 68.
  Chidden,
  Ginclude,
  Einclude,
  Linclude,
  Gexclude,
  Eexclude,
  Lexclude,
  TabSheet2,
  Iapp,
  Lapp,
  // The empty wide literal before the macro in this row makes the joined text wide.
  Lcopyright,
  // The two buttons have no parent page, so they stay in view whichever page is shown.
  BTNok,
  BTNcancel,
  // The count of rows, and so the size of kLayout. A table with too many entries does not compile,
  // but one with too few does, leaving blank entries at its end.
  kRows
};

// Left unformatted: a row a line, a table read across (as the tests read it too).
// clang-format off
inline constexpr std::array<ControlSpec, kRows> kLayout = {{
    {L"PageControl1", Kind::PageControl, kNoParent, {0, 0, 318, 213}, L"ページ"},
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
    {L"TabSheet4", Kind::Page, PageControl1, {}, L"項目"},
    {L"Gformat", Kind::GroupBox, TabSheet4, {10, 3, 287, 40}, L"形式"},
    {L"RBtext", Kind::RadioButton, Gformat, {8, 17, 90, 17}, L"テキスト (&X)"},
    {L"RBtsv", Kind::RadioButton, Gformat, {104, 17, 80, 17}, L"TSV (&T)"},
    {L"RBcsv", Kind::RadioButton, Gformat, {192, 17, 80, 17}, L"CSV (&V)"},
    {L"Gcolumns", Kind::GroupBox, TabSheet4, {10, 47, 287, 56}, L"列"},
    {L"Csize", Kind::CheckBox, Gcolumns, {8, 17, 130, 17}, L"サイズ (&Z)"},
    {L"Cmodified", Kind::CheckBox, Gcolumns, {144, 17, 130, 17}, L"更新日時 (&M)"},
    {L"Ccreated", Kind::CheckBox, Gcolumns, {8, 35, 130, 17}, L"作成日時 (&R)"},
    {L"Cattributes", Kind::CheckBox, Gcolumns, {144, 35, 130, 17}, L"属性 (&A)"},
    {L"Cfullpath", Kind::CheckBox, TabSheet4, {10, 107, 287, 17}, L"名前をフルパスで書き出す (&P)"},
    {L"Ctotals", Kind::CheckBox, TabSheet4, {10, 125, 287, 17}, L"件数と合計の行を付ける (テキストのみ) (&L)"},
    {L"TabSheet5", Kind::Page, PageControl1, {}, L"絞り込み"},
    {L"Gkinds", Kind::GroupBox, TabSheet5, {10, 3, 287, 40}, L"一覧にするもの"},
    {L"RBboth", Kind::RadioButton, Gkinds, {8, 17, 64, 17}, L"両方 (&B)"},
    {L"RBfiles", Kind::RadioButton, Gkinds, {80, 17, 92, 17}, L"ファイルだけ (&I)"},
    {L"RBfolders", Kind::RadioButton, Gkinds, {180, 17, 96, 17}, L"フォルダだけ (&K)"},
    {L"Chidden", Kind::CheckBox, TabSheet5, {10, 47, 287, 17}, L"隠しファイルと隠しフォルダを除く (&H)"},
    {L"Ginclude", Kind::GroupBox, TabSheet5, {10, 68, 287, 56}, L"含める名前のパターン"},
    {L"Einclude", Kind::Edit, Ginclude, {8, 15, 271, 21}, L""},
    {L"Linclude", Kind::Label, Ginclude, {8, 39, 80, 13}, L"例: *.jpg;*.png"},
    {L"Gexclude", Kind::GroupBox, TabSheet5, {10, 128, 287, 56}, L"除く名前のパターン"},
    {L"Eexclude", Kind::Edit, Gexclude, {8, 15, 271, 21}, L""},
    {L"Lexclude", Kind::Label, Gexclude, {8, 39, 80, 13}, L"例: *.tmp;.git\\"},
    {L"TabSheet2", Kind::Page, PageControl1, {}, L"バージョン情報"},
    {L"Iapp", Kind::Image, TabSheet2, {7, 24, 48, 48}, L"", MIRELON_PICTURE_APP, {48, 48}},
    {L"Lapp", Kind::Label, TabSheet2, {64, 30, 128, 13}, L"ミレロン Version " MIRELON_VERSION},
    {L"Lcopyright", Kind::Label, TabSheet2, {64, 52, 241, 13}, L"" MIRELON_COPYRIGHT},
    {L"BTNok", Kind::Button, kNoParent, {60, 221, 90, 23}, L"OK(&O)"},
    {L"BTNcancel", Kind::Button, kNoParent, {168, 221, 90, 23}, L"キャンセル(&C)"},
}};
// clang-format on

// Tab visits only what the shown page holds, and each group of radio
// buttons once, at its chosen one.
inline constexpr std::array<int, 28> kTabOrder = {
    PageControl1, Cclip,        Efolder,    BBTNfolder,  Eeditor,   BBTNeditor, RBshiftjis,
    RButf8,       RBfilesystem, RBexplorer, Csubfolders, RBtext,    RBtsv,      RBcsv,
    Csize,        Cmodified,    Ccreated,   Cattributes, Cfullpath, Ctotals,    RBboth,
    RBfiles,      RBfolders,    Chidden,    Einclude,    Eexclude,  BTNok,      BTNcancel};

}  // namespace mirelon::ui::setting_form
