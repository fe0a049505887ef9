/*
 * Both answers start from the same attribute query, but only the file test falls back on the find
 * function; a folder whose query fails counts as absent.
 */
#include "setting/existence_rule.h"

namespace mirelon::setting {

bool AttributeExistenceChecks::FolderExists(const std::wstring& path) {
  const AttributeAnswer answer = queries_.Attributes(path);
  return answer.ok && (answer.attributes & kAttributeDirectory) != 0;
}

bool AttributeExistenceChecks::FileExists(const std::wstring& path) {
  const AttributeAnswer answer = queries_.Attributes(path);
  if (answer.ok) return (answer.attributes & kAttributeDirectory) == 0;
  if (answer.error == kErrorFileNotFound || answer.error == kErrorPathNotFound ||
      answer.error == kErrorInvalidName)
    return false;
  // An empty result means no entry was found, and the test before the dereference turns it into
  // false.
  const std::optional<std::uint32_t> found = queries_.FirstFoundAttributes(path);
  return found && (*found & kAttributeDirectory) == 0;
}

}  // namespace mirelon::setting
