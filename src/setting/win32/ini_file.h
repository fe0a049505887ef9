#pragma once
// The settings file over the system's profile functions. Made for one load
// or one save and released at its end, which asks the system to flush it.
#include <memory>
#include <string>
#include <utility>

#include "setting/profile_store.h"

namespace mirelon::setting::win32 {

class IniFile final : public ProfileStore {
 public:
  // Reads nothing yet; a missing file is no error.
  explicit IniFile(std::wstring path) : path_(std::move(path)) {}
  ~IniFile() override;
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // GetPrivateProfileStringW with a 2048-character buffer: at most 2047
  // characters come back.
  std::wstring ReadString(std::wstring_view section, std::wstring_view key,
                          std::wstring_view defaultValue) override;
  // WritePrivateProfileStringW. Before this object's first write a missing
  // or empty file is made UTF-16LE with a byte-order mark: the system would
  // write it in the narrow code page and turn every character outside it
  // into "?". A file with content is written as it is.
  void WriteString(std::wstring_view section, std::wstring_view key,
                   std::wstring_view value) override;

  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
  bool wrote_ = false;
};

class IniFileOpener final : public ProfileOpener {
 public:
  std::unique_ptr<ProfileStore> Open(const std::wstring& path) override;
};

}  // namespace mirelon::setting::win32
