/*
 * Puts the existence rule's questions to the live file system and keeps nothing between calls.
 */
#include "setting/win32/setting_existence.h"

#include <windows.h>

#include "win32/unique_handle.h"

namespace mirelon::setting::win32 {

// The build stops here if the rule's own constants differ from the Windows values.
static_assert(kAttributeDirectory == FILE_ATTRIBUTE_DIRECTORY);
static_assert(kErrorFileNotFound == ERROR_FILE_NOT_FOUND);
static_assert(kErrorPathNotFound == ERROR_PATH_NOT_FOUND);
static_assert(kErrorInvalidName == ERROR_INVALID_NAME);

AttributeAnswer SystemAttributeQueries::Attributes(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  // The error code is read at once, before another system call can replace it.
  if (attributes == INVALID_FILE_ATTRIBUTES) return {false, 0, ::GetLastError()};
  return {true, attributes, 0};
}

std::optional<std::uint32_t> SystemAttributeQueries::FirstFoundAttributes(
    const std::wstring& path) {
  WIN32_FIND_DATAW data;
  const mirelon::win32::FindHandle find(::FindFirstFileW(path.c_str(), &data));
  if (!find) return std::nullopt;
  return data.dwFileAttributes;
}

}  // namespace mirelon::setting::win32
