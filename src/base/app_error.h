#pragma once
// The program's one error type. Every failure the user is told about travels
// as an AppError up to the window or dialog procedure (or the entry point),
// which shows its message in the application's error box.
#include <exception>
#include <string>
#include <utility>

namespace mirelon::base {

class AppError : public std::exception {
 public:
  explicit AppError(std::wstring message) : message_(std::move(message)) {}
  const std::wstring& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return "mirelon::AppError"; }

 private:
  std::wstring message_;
};

}  // namespace mirelon::base

namespace mirelon::base {

// The text of the error box: the message with "." appended when its last
// character's code is above that of ".".
inline std::wstring DisplayText(const std::wstring& message) {
  if (!message.empty() && message.back() > L'.') return message + L'.';
  return message;
}

}  // namespace mirelon::base
