#pragma once
#include <string>

namespace mirelon::setting::win32 {

// The system's temporary folder without its trailing "\", asked for with a
// 256-byte narrow buffer; empty when the query fails or the path does not fit.
std::wstring DefaultOutputFolder();

}  // namespace mirelon::setting::win32
