#pragma once
// The existence tests of CheckSetting against the real file system, in
// Unicode: GetFileAttributesW, with FindFirstFileW as the fallback for files.
#include "setting/existence_rule.h"

namespace mirelon::setting::win32 {

class SystemAttributeQueries final : public AttributeQueries {
 public:
  AttributeAnswer Attributes(const std::wstring& path) override;
  std::optional<std::uint32_t> FirstFoundAttributes(const std::wstring& path) override;
};

// The rule of setting/existence_rule.h over the system's answers.
class SystemExistenceChecks final : public ExistenceChecks {
 public:
  bool FolderExists(const std::wstring& path) override { return rule_.FolderExists(path); }
  bool FileExists(const std::wstring& path) override { return rule_.FileExists(path); }

 private:
  SystemAttributeQueries queries_;
  AttributeExistenceChecks rule_{queries_};
};

}  // namespace mirelon::setting::win32
