#include "pick/pick.h"

#include <algorithm>

#include "pick/pick_screen.h"
#include "pick/test_list.h"
#include "windows/windows.h"

namespace pick {
namespace {

constexpr const char* kMenuProgram = "menu";
constexpr int kMarkCol = 6;  // inside the brackets

[[noreturn]] void leave() {
  CLOSE_WINDOW(win::kFrame, 1);
  CLEAR_SCREEN();
  EXIT_PROGRAM(EXIT_NORMAL);
}

// With no test to start only Esc does anything.
[[noreturn]] void wait_for_esc() {
  for (;;) {
    if (keys::character(WINDOW_GETCHE(win::kFrame)) == keys::kEsc) {
      leave();
    }
  }
}

// The position of the test last started, so that the mark comes back to it.
int start_of(const PickLayout& layout,
             const std::vector<TestEntry>& tests,
             int number) {
  for (size_t k = 0; k < layout.entries.size(); ++k) {
    if (tests[layout.entries[k]].number == number) {
      return static_cast<int>(k);
    }
  }
  return 0;
}

}  // namespace

void run() {
  start_program();
  int last = 0;
  for (;;) {
    // Read afresh each time: the menu has changed the test it ran.
    std::vector<TestEntry> tests = read_tests();
    PickLayout layout = draw_pick(tests);
    if (layout.entries.empty()) {
      wait_for_esc();
    }
    MarkSelector s;
    s.window = win::kFrame;
    s.rows = layout.rows;
    s.cols.assign(layout.rows.size(), kMarkCol);
    s.letters = layout.digits.c_str();
    s.keys = {{keys::kUp, {}, -1}, {keys::kDown, {}, +1}};
    int chosen = SELECT_MARK(s, start_of(layout, tests, last));
    if (chosen == kStepQuit) {
      leave();
    }
    const TestEntry& entry = tests[layout.entries[chosen]];
    last = entry.number;
    CLOSE_WINDOW(win::kFrame, 1);
    RUN_SIBLING(kMenuProgram, entry.folder);
  }
}

}  // namespace pick
