#pragma once
// The user's name patterns: "*" any run of characters (none too), "?"
// exactly one character (a surrogate pair is one), nothing else special; case
// ignored as the file system ignores it. Matched by us, never handed to the
// find functions, whose short 8.3 names would match patterns the long names
// do not.
#include <string>
#include <string_view>
#include <vector>

#include "listing/name_case.h"

namespace mirelon::listing {

// Whether pattern matches the whole of text.
bool PatternMatches(std::wstring_view pattern, std::wstring_view text, const NameCase& nameCase);

// A list of patterns separated by ";", parsed once per listing. Blanks around
// each pattern are dropped, and so is an empty pattern. A pattern holding
// "\" is matched against the entry's path below the dropped folder, any
// other against its own name; one that ends in "\" matches folders only.
class NamePatterns {
 public:
  NamePatterns(std::wstring_view list, const NameCase& nameCase);

  bool Empty() const noexcept { return patterns_.empty(); }
  // Whether some pattern reads the path below the dropped folder.
  bool NeedsPath() const noexcept {
    for (const Pattern& pattern : patterns_)
      if (pattern.againstPath) return true;
    return false;
  }
  // name is the entry's own; relative its path below the dropped folder
  // (the name itself directly inside it, and for a loose file).
  bool AnyMatches(std::wstring_view name, std::wstring_view relative, bool folder) const;

 private:
  struct Pattern {
    std::wstring text;
    bool againstPath = false;
    bool foldersOnly = false;
    // The literal units before its first wildcard and after its last, which
    // a matching text must begin and end with: most names fail there, at the
    // cost of a few units, before the matcher proper runs.
    std::size_t head = 0;
    std::size_t tail = 0;
    bool wild = false;
  };
  bool Matches(const Pattern& pattern, std::wstring_view text) const;
  std::vector<Pattern> patterns_;
  const NameCase* nameCase_;
};

}  // namespace mirelon::listing
