// The chooser's screen: window 0 in the menu's frame with one line per test,
// its status or what is wrong with its folder, and the total of a scored one.
#pragma once

#include <vector>

#include "pick/test_list.h"

namespace pick {

// At most so many tests are listed (the rows above the help line).
constexpr int kShownTests = 16;

// The tests that can be started, in list order, with what selects them.
struct PickLayout {
  std::vector<int> rows;     // inner row of each startable test
  std::vector<int> entries;  // index into the list of each
  std::string digits;        // the k-th digit selects the k-th of them
};

// Inner row of the k-th listed test: every other row while they fit so.
int test_row(int index, int listed);

// The text after a test's label: its status, or why it cannot start.
std::string state_text(const TestEntry& entry);

// Clears the screen and shows window 0 with the list, the help line and
// the key lines; returns what the mark may select.
PickLayout draw_pick(const std::vector<TestEntry>& tests);

}  // namespace pick
