#pragma once
// How the answers of the system's attribute query and its find function
// decide "exists". Kept apart from the calls themselves so that the find
// fallback, which Wine never reaches, is still tested.
#include <cstdint>
#include <optional>
#include <string>

#include "setting/existence_checks.h"

namespace mirelon::setting {

// The system's values these rules speak of (checked against <windows.h> by
// the Win32 side).
inline constexpr std::uint32_t kAttributeDirectory = 0x10;  // FILE_ATTRIBUTE_DIRECTORY
inline constexpr std::uint32_t kErrorFileNotFound = 2;      // ERROR_FILE_NOT_FOUND
inline constexpr std::uint32_t kErrorPathNotFound = 3;      // ERROR_PATH_NOT_FOUND
inline constexpr std::uint32_t kErrorInvalidName = 123;     // ERROR_INVALID_NAME

struct AttributeAnswer {
  bool ok = false;               // the query succeeded
  std::uint32_t attributes = 0;  // when ok
  std::uint32_t error = 0;       // the system's error code when not ok
};

class AttributeQueries {
 public:
  virtual ~AttributeQueries() = default;
  // GetFileAttributesW on the path.
  virtual AttributeAnswer Attributes(const std::wstring& path) = 0;
  // The attributes of the first entry FindFirstFileW finds for the path;
  // nothing when it finds none.
  virtual std::optional<std::uint32_t> FirstFoundAttributes(const std::wstring& path) = 0;
};

class AttributeExistenceChecks final : public ExistenceChecks {
 public:
  explicit AttributeExistenceChecks(AttributeQueries& queries) : queries_(queries) {}
  // The query succeeds and shows the directory flag.
  bool FolderExists(const std::wstring& path) override;
  // The query succeeds without the directory flag; or it fails for a reason
  // other than file not found, path not found or invalid name (a file in
  // use, for one) and the find function finds a non-folder entry.
  bool FileExists(const std::wstring& path) override;

 private:
  AttributeQueries& queries_;
};

}  // namespace mirelon::setting
