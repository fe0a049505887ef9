// What a layout table says about its rows beyond their rectangles: which
// radio buttons choose together, and which key a caption's "&" gives.
#include "form/layout_table.h"

#include <gtest/gtest.h>

#include <array>

namespace mirelon::form {
namespace {

TEST(LayoutTable, ARadioGroupIsTheRunOfRadioButtonsUnderOneParent) {
  // Two groups side by side under one page, a third in a group box, with a
  // check box and a label breaking runs.
  constexpr std::array<ControlSpec, 10> table = {{
      {L"Page", Kind::Page, kNoParent, {}, L""},
      {L"A1", Kind::RadioButton, 0, {}, L""},
      {L"A2", Kind::RadioButton, 0, {}, L""},
      {L"Check", Kind::CheckBox, 0, {}, L""},
      {L"B1", Kind::RadioButton, 0, {}, L""},
      {L"Box", Kind::GroupBox, 0, {}, L""},
      {L"C1", Kind::RadioButton, 5, {}, L""},
      {L"C2", Kind::RadioButton, 5, {}, L""},
      {L"C3", Kind::RadioButton, 5, {}, L""},
      {L"D1", Kind::RadioButton, 0, {}, L""},  // the page's again, after another parent's
  }};
  struct Case {
    int row;
    RowRange group;
  } cases[] = {{1, {1, 3}}, {2, {1, 3}}, {3, {3, 4}}, {4, {4, 5}},  {5, {5, 6}},
               {6, {6, 9}}, {7, {6, 9}}, {8, {6, 9}}, {9, {9, 10}}, {0, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(table[static_cast<std::size_t>(c.row)].name);
    EXPECT_EQ(RadioGroupOf(table, c.row), c.group);
  }
}

TEST(LayoutTable, TheAccessKeyIsTheCharacterAfterASingleAmpersand) {
  struct Case {
    const wchar_t* text;
    wchar_t key;
  } cases[] = {{L"OK(&O)", L'O'}, {L"UTF-8 (&u)", L'U'}, {L"&1 番", L'1'}, {L"A && B (&D)", L'D'},
               {L"A && B", 0},    {L"末尾&", 0},         {L"なし", 0},     {L"", 0},
               {nullptr, 0},      {L"&&&x", L'X'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text ? c.text : L"(null)")));
    EXPECT_EQ(AccessKeyOf(c.text), c.key);
  }
}

}  // namespace
}  // namespace mirelon::form
