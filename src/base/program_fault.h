#pragma once
// A fault in the program itself, never in what the user asked for: a broken
// precondition, or a size no container or conversion can hold. Nothing
// catches it by type; the window procedures' barrier takes it like any other
// exception that is not an AppError, and the error box then has no message.
// Thrown in place of the std::logic_error family, whose constructors bring
// the C++ runtime's two std::string implementations (some 70 KB) into
// Mirelon.exe; src/app/library_throws.cpp does the same for the runtime's
// own throws.
#include <exception>

namespace mirelon::base {

class ProgramFault : public std::exception {
 public:
  // what must outlive the exception: a string literal.
  explicit ProgramFault(const char* what) noexcept : what_(what) {}
  const char* what() const noexcept override { return what_; }

 private:
  const char* what_;
};

}  // namespace mirelon::base
