#pragma once
// The settings file as the settings operations see it: a profile (INI) file
// of sections and keys. The program's one is the system's profile functions
// (win32/ini_file.h); tests use a map.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace mirelon::setting {

class ProfileStore {
 public:
  // Releasing the store asks the system to flush the file.
  virtual ~ProfileStore() = default;
  // The key's text; defaultValue only when the key is absent (a key with
  // an empty value reads as the empty text).
  virtual std::wstring ReadString(std::wstring_view section, std::wstring_view key,
                                  std::wstring_view defaultValue) = 0;
  // Raises AppError "<path> に書き込めません" when the system refuses.
  virtual void WriteString(std::wstring_view section, std::wstring_view key,
                           std::wstring_view value) = 0;
};

// Opens the store of one file for one operation; nothing is read yet and a
// missing file is no error.
class ProfileOpener {
 public:
  virtual ~ProfileOpener() = default;
  virtual std::unique_ptr<ProfileStore> Open(const std::wstring& path) = 0;
};

// The key's text under the number rules (setting/ini_integer.h).
std::int32_t ReadInteger(ProfileStore& store, std::wstring_view section, std::wstring_view key,
                         std::int32_t defaultValue);
// Decimal digits, a minus sign when negative.
void WriteInteger(ProfileStore& store, std::wstring_view section, std::wstring_view key,
                  std::int32_t value);
// An integer read with default 0 or 1; true when it is not 0.
bool ReadBool(ProfileStore& store, std::wstring_view section, std::wstring_view key,
              bool defaultValue);
// "1" or "0".
void WriteBool(ProfileStore& store, std::wstring_view section, std::wstring_view key, bool value);

}  // namespace mirelon::setting
