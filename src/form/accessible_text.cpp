#include "form/accessible_text.h"

namespace mirelon::form {

std::wstring CaptionWithoutHint(std::wstring_view caption) {
  std::wstring shown;
  shown.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == L'&' && i + 1 < caption.size())
      ++i;  // "&&" keeps the second
    else if (caption[i] == L'&')
      break;  // a lone "&" at the end
    shown += caption[i];
  }
  return shown;
}

std::wstring CaptionShortcut(std::wstring_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != L'&') continue;
    wchar_t key = caption[++i];
    if (key == L'&') continue;
    if (key >= L'a' && key <= L'z') key = static_cast<wchar_t>(key - L'a' + L'A');
    return std::wstring(L"Alt+") + key;
  }
  return {};
}

}  // namespace mirelon::form
