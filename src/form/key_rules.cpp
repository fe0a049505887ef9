#include "form/key_rules.h"

#include <cstddef>

namespace mirelon::form {

namespace {
// i moved by step round a ring of n.
int Round(int i, int step, int n) { return ((i + step) % n + n) % n; }
}  // namespace

bool IsTabStop(LayoutTable table, int row, const ComponentStates& states) {
  const RowRange group = RadioGroupOf(table, row);
  if (group.last - group.first == 1 || states.Checked(row)) return true;
  for (int other = group.first; other < group.last; ++other)
    if (states.Checked(other)) return false;
  return true;
}

int NextTabStop(LayoutTable table, std::span<const int> order, int focused, bool back,
                const ComponentStates& states) {
  const auto n = static_cast<int>(order.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (order[static_cast<std::size_t>(i)] == focused) at = i;
  for (int step = 1; step <= n; ++step) {
    const int i = at < 0 ? (back ? n - step : step - 1) : Round(at, back ? -step : step, n);
    const int row = order[static_cast<std::size_t>(i)];
    if (states.Available(row) && IsTabStop(table, row, states)) return row;
  }
  return -1;
}

int NextInRadioGroup(LayoutTable table, int row, bool back, const ComponentStates& states) {
  if (row < 0 || table[static_cast<std::size_t>(row)].kind != Kind::RadioButton) return -1;
  const RowRange group = RadioGroupOf(table, row);
  const int n = group.last - group.first;
  for (int step = 1; step < n; ++step) {
    const int next = group.first + Round(row - group.first, back ? -step : step, n);
    if (states.Available(next)) return next;
  }
  return row;
}

int AccessKeyRow(LayoutTable table, wchar_t key, const ComponentStates& states) {
  if (key == 0) return -1;
  for (std::size_t row = 0; row < table.size(); ++row) {
    const ControlSpec& entry = table[row];
    if (entry.kind != Kind::CheckBox && entry.kind != Kind::RadioButton &&
        entry.kind != Kind::Button)
      continue;
    if (AccessKeyOf(entry.text) == key && states.Available(static_cast<int>(row)))
      return static_cast<int>(row);
  }
  return -1;
}

}  // namespace mirelon::form
