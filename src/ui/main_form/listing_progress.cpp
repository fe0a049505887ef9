/*
 * Turns a count into display text with its digits grouped in threes.
 */
#include "ui/main_form/listing_progress.h"

#include "base/decimal.h"

namespace mirelon::ui::main_form {

std::wstring ListedCountText(std::size_t names) {
  const std::wstring digits = base::Decimal(static_cast<std::int64_t>(names));
  std::wstring text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // For 12345 the comma falls at i = 2, with three digits left.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += L',';
    text += digits[i];
  }
  text += L" 件";
  return text;
}

}  // namespace mirelon::ui::main_form
