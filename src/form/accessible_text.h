#pragma once
// What assistive technology is told about a caption with a keyboard hint
// ("設定(&S)"): the text a user sees, and the key that reaches it, in the
// words Windows uses for its own buttons.
#include <string>
#include <string_view>

namespace mirelon::form {

// The caption as shown: each "&" that marks a hint dropped, "&&" as one "&".
std::wstring CaptionWithoutHint(std::wstring_view caption);

// "Alt+" and the hinted letter (an ASCII letter in upper case); empty when
// the caption has no hint.
std::wstring CaptionShortcut(std::wstring_view caption);

}  // namespace mirelon::form
