#pragma once
// The test's own use of the system clipboard: a known text or files copied
// as Explorer copies them before a run, and what the clipboard holds after it.
#include <optional>
#include <string>
#include <vector>

namespace mirelon::tests {

// Replaces the clipboard's content with text (CF_UNICODETEXT); throws when
// the clipboard stays busy.
void PutClipboardText(const std::wstring& text);

// The clipboard's CF_UNICODETEXT, or nothing when it holds none.
std::optional<std::wstring> ClipboardText();

// A file drop (CF_HDROP) of paths as Explorer's Copy leaves it: a DROPFILES
// header and the paths in Unicode.
std::string WideDropBlock(const std::vector<std::wstring>& paths);

// Replaces the clipboard's content with one block of format; throws when
// the clipboard stays busy.
void PutClipboardBlock(unsigned format, const std::string& bytes);

// The paths of the clipboard's file drop, or nothing when it holds none.
std::optional<std::vector<std::wstring>> ClipboardFiles();

}  // namespace mirelon::tests
