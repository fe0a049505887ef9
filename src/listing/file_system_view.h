#pragma once
// The two questions the listing asks of the file system. The program answers
// them with the narrow-code-page find functions; tests answer them from a map.
#include <string_view>

namespace mirelon::listing {

class EntrySink {
 public:
  // One entry of a folder, a bare name; "." and ".." arrive like any other.
  virtual void OnEntry(std::wstring_view name) = 0;

 protected:
  ~EntrySink() = default;
};

class FileSystemView {
 public:
  virtual ~FileSystemView() = default;
  // True also when the attributes cannot be read at all.
  virtual bool IsFolder(std::wstring_view path) = 0;
  // Feeds every entry that matches the pattern to the sink, in the file
  // system's order. False when the enumeration yields nothing at all.
  virtual bool Enumerate(std::wstring_view pattern, EntrySink& sink) = 0;
};

}  // namespace mirelon::listing
