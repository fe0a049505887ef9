/*
 * Lays integers and truth values over a store that knows only text, with ParseIniInteger deciding
 * what every read accepts.
 */
#include "setting/profile_store.h"

#include "base/decimal.h"
#include "setting/ini_integer.h"

namespace mirelon::setting {

std::int32_t ReadInteger(ProfileStore& store, std::wstring_view section, std::wstring_view key,
                         std::int32_t defaultValue) {
  // An absent key arrives as empty text, which has no digits, so it gives defaultValue just as a
  // malformed one does.
  return ParseIniInteger(store.ReadString(section, key, L""), defaultValue);
}

void WriteInteger(ProfileStore& store, std::wstring_view section, std::wstring_view key,
                  std::int32_t value) {
  store.WriteString(section, key, base::Decimal(value));
}

bool ReadBool(ProfileStore& store, std::wstring_view section, std::wstring_view key,
              bool defaultValue) {
  // 2 or -1 reads as true, while malformed text keeps the default.
  return ReadInteger(store, section, key, defaultValue ? 1 : 0) != 0;
}

void WriteBool(ProfileStore& store, std::wstring_view section, std::wstring_view key, bool value) {
  store.WriteString(section, key, value ? L"1" : L"0");
}

}  // namespace mirelon::setting
