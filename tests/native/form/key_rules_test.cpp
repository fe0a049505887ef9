// Where Tab, the arrow keys and the access keys go, decided over a layout
// table and what the components are now (shown, enabled, chosen).
#include "form/key_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace mirelon::form {
namespace {

// A page with an edit, a group of three choices, a check box, a group box
// holding two more choices, and two buttons.
constexpr std::array<ControlSpec, 10> kTable = {{
    {L"Page", Kind::Page, kNoParent, {}, L""},
    {L"Name", Kind::Edit, 0, {}, L""},
    {L"A1", Kind::RadioButton, 0, {}, L"一(&1)"},
    {L"A2", Kind::RadioButton, 0, {}, L"二(&2)"},
    {L"A3", Kind::RadioButton, 0, {}, L"三(&3)"},
    {L"Check", Kind::CheckBox, 0, {}, L"確認(&C)"},
    {L"Box", Kind::GroupBox, 0, {}, L"枠(&B)"},
    {L"B1", Kind::RadioButton, 6, {}, L"&x"},
    {L"Ok", Kind::Button, kNoParent, {}, L"OK(&O)"},
    {L"Cancel", Kind::Button, kNoParent, {}, L"A && B(&O)"},  // the same key as OK
}};
constexpr std::array<int, 7> kOrder = {1, 2, 3, 4, 5, 8, 9};

struct States final : ComponentStates {
  std::set<int> away;     // hidden or disabled
  std::set<int> checked;  // chosen
  bool Available(int row) const override { return !away.contains(row); }
  bool Checked(int row) const override { return checked.contains(row); }
};

TEST(KeyRules, TabStopsOnceInARadioGroupAtItsChoice) {
  States states;
  // None chosen: every choice is a stop.
  for (int row : {2, 3, 4}) EXPECT_TRUE(IsTabStop(kTable, row, states)) << row;
  states.checked = {3};
  EXPECT_FALSE(IsTabStop(kTable, 2, states));
  EXPECT_TRUE(IsTabStop(kTable, 3, states));
  EXPECT_FALSE(IsTabStop(kTable, 4, states));
  // A group of one, and rows of other kinds, always are.
  for (int row : {1, 5, 7, 8}) EXPECT_TRUE(IsTabStop(kTable, row, states)) << row;
}

TEST(KeyRules, TabGoesRoundTheOrderToTheNextAvailableStop) {
  struct Case {
    const char* what;
    std::set<int> away, checked;
    int focused;
    bool back;
    int expected;
  } cases[] = {
      {"forward", {}, {3}, 1, false, 3},
      {"past the unchosen choices", {}, {3}, 3, false, 5},
      {"back into the group at its choice", {}, {3}, 5, true, 3},
      {"round the end", {}, {}, 9, false, 1},
      {"round the start", {}, {}, 1, true, 9},
      {"past the unavailable", {5, 8}, {3}, 3, false, 9},
      {"from outside the order: the first", {}, {}, 7, false, 1},
      {"from outside the order, back: the last", {}, {}, -1, true, 9},
      {"from outside, the first unavailable", {1}, {2}, -1, false, 2},
      {"only itself left", {1, 2, 3, 4, 8, 9}, {}, 5, false, 5},
      {"nothing available", {1, 2, 3, 4, 5, 8, 9}, {}, 5, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    States states;
    states.away = c.away;
    states.checked = c.checked;
    EXPECT_EQ(NextTabStop(kTable, kOrder, c.focused, c.back, states), c.expected);
  }
  EXPECT_EQ(NextTabStop(kTable, {}, 1, false, States{}), -1);
}

TEST(KeyRules, ArrowsMoveRoundARadioGroupOverItsAvailableChoices) {
  struct Case {
    const char* what;
    std::set<int> away;
    int row;
    bool back;
    int expected;
  } cases[] = {
      {"down", {}, 2, false, 3},
      {"round the end", {}, 4, false, 2},
      {"up round the start", {}, 2, true, 4},
      {"past an unavailable one", {3}, 2, false, 4},
      {"no other available: stays", {3, 4}, 2, false, 2},
      {"a group of one: stays", {}, 7, false, 7},
      {"not a radio button: not the group's key", {}, 5, false, -1},
      {"no focus in the form", {}, -1, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    States states;
    states.away = c.away;
    EXPECT_EQ(NextInRadioGroup(kTable, c.row, c.back, states), c.expected);
  }
}

TEST(KeyRules, AnAccessKeyReachesTheFirstAvailableChoiceOrButtonWithIt) {
  struct Case {
    const char* what;
    std::set<int> away;
    wchar_t key;
    int expected;
  } cases[] = {
      {"a radio button", {}, L'2', 3},
      {"a check box", {}, L'C', 5},
      {"a lower-case key", {}, L'X', 7},
      {"the first of two with one key", {}, L'O', 8},
      {"the next when the first is unavailable", {8}, L'O', 9},
      {"none available", {8, 9}, L'O', -1},
      {"a group box's caption is not reached", {}, L'B', -1},
      {"no such key", {}, L'Z', -1},
      {"no key", {}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    States states;
    states.away = c.away;
    EXPECT_EQ(AccessKeyRow(kTable, c.key, states), c.expected);
  }
}

}  // namespace
}  // namespace mirelon::form
