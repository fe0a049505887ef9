#pragma once
// Every message the program itself shows the user, in one list: the code
// raises its errors from these texts, and the help's check makes sure that
// the help explains each one. "%s" marks where a path, a number or the
// system's own text goes, in order.
#include <initializer_list>
#include <string>
#include <string_view>

namespace mirelon::base {

// Left unformatted: each message whole on its line, as the help's check reads it.
// clang-format off
// Saving a listing.
inline constexpr wchar_t kCannotCreateFile[] = L"ファイル \"%s\" を作成できません。%s";
inline constexpr wchar_t kWriteError[] = L"ストリームへの書き込みエラー";
// Copying a listing to the clipboard.
inline constexpr wchar_t kCannotOpenClipboard[] = L"クリップボード %s を開けません";
inline constexpr wchar_t kCannotSetClipboard[] = L"クリップボードにテキストを設定できません。%s";
// Saving the settings.
inline constexpr wchar_t kCannotWriteSettings[] = L"%s に書き込めません";
// The settings dialog's file chooser.
inline constexpr wchar_t kCannotOpenChooser[] = L"ファイルを選択するダイアログを開けません。%s";
// Making the windows and their pictures: a system short of memory or
// resources, or a damaged program file.
inline constexpr wchar_t kCannotRegisterClass[] = L"ウィンドウ クラス %s を登録できません。%s";
inline constexpr wchar_t kCannotCreateWindow[] = L"ウィンドウを作成できません。%s";
inline constexpr wchar_t kCannotCreateComponent[] = L"コンポーネント %s を作成できません";
inline constexpr wchar_t kCannotCreateFont[] = L"フォント Tahoma を作成できません。%s";
inline constexpr wchar_t kPictureMissing[] = L"画像のリソースが見つかりません (ID %s)";
inline constexpr wchar_t kCannotReadPng[] = L"画像のデータが壊れているため、PNG 画像を読み込めません";
inline constexpr wchar_t kNoMemoryForPng[] = L"メモリが不足しているため、PNG 画像を読み込めません";
inline constexpr wchar_t kCannotCreateBitmap[] = L"画像のビットマップを作成できません (%s×%s)";
inline constexpr wchar_t kCannotDrawPicture[] = L"画像を描画できません";
// A listing whose worker cannot be started: the drop waits for the next one.
inline constexpr wchar_t kCannotStartListing[] = L"メモリやシステムの資源が足りないため、一覧を作り始められません。受け取ったフォルダやファイルは取っておき、次にフォルダやファイルを受け取ったときに、受け取った順に一覧にします";
// A second start whose paths the running copy cannot take; "%s" is the
// paths, each on a line of its own, the last line perhaps kMorePaths.
inline constexpr wchar_t kCannotHandOver[] = L"ミレロンに渡せませんでした。起動中のミレロンが応答しないか、受け取れない状態です（管理者として実行しているときなど）。次のフォルダやファイルは、起動中のミレロンのウィンドウにドロップし直してください。%s";
inline constexpr wchar_t kMorePaths[] = L"ほか %s 件";
// clang-format on

// pattern with each "%s" replaced by the next of args, in order; a "%s"
// with no argument left stays as it is.
std::wstring Format(std::wstring_view pattern, std::initializer_list<std::wstring_view> args);

}  // namespace mirelon::base
