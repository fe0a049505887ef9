#pragma once
// The locale's ordering of names, as sort keys: comparing two keys bytewise
// gives the same answer as comparing the names under the user's locale,
// ignoring case. Keys make sorting many names cheap.
#include <string>
#include <string_view>

namespace mirelon::listing {

class NameCollator {
 public:
  virtual ~NameCollator() = default;
  // Appends the key of name to keys. A key holds no NUL byte.
  virtual void AppendSortKey(std::wstring_view name, std::string& keys) const = 0;
};

}  // namespace mirelon::listing
