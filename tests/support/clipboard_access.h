#pragma once
// The test's own use of the system clipboard: a known text before a run,
// and what the clipboard holds after it.
#include <optional>
#include <string>

namespace mirelon::testing {

// Replaces the clipboard's content with text (CF_UNICODETEXT); throws when
// the clipboard stays busy.
void PutClipboardText(const std::wstring& text);

// The clipboard's CF_UNICODETEXT, or nothing when it holds none.
std::optional<std::wstring> ClipboardText();

}  // namespace mirelon::testing
