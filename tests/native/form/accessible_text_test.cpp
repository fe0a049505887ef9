#include "form/accessible_text.h"

#include <gtest/gtest.h>

namespace mirelon::form {
namespace {

TEST(AccessibleText, CaptionsAsShownAndTheirKeys) {
  struct Case {
    const wchar_t* caption;
    const wchar_t* shown;
    const wchar_t* shortcut;
  } cases[] = {
      {L"設定(&S)", L"設定(S)", L"Alt+S"},
      {L"ヘルプ(&h)", L"ヘルプ(h)", L"Alt+H"},  // the key as the keyboard names it
      {L"保存先フォルダ", L"保存先フォルダ", L""},
      {L"A && B", L"A & B", L""},  // a literal "&" is no hint
      {L"&&&x", L"&x", L"Alt+X"},  // one after a literal one is
      {L"末尾&", L"末尾", L""},
      {L"", L"", L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionWithoutHint(c.caption), c.shown) << c.caption;
    EXPECT_EQ(CaptionShortcut(c.caption), c.shortcut) << c.caption;
  }
}

}  // namespace
}  // namespace mirelon::form
