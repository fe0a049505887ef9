#pragma once
#include <string>

namespace mirelon::tests {

// One argument quoted so that CommandLineToArgvW (and the C runtime) give it
// back unchanged.
std::wstring QuoteArgument(const std::wstring& arg);

}  // namespace mirelon::tests
