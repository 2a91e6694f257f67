/*
 * Checks the title screen that comes before the menu: its text and colours, the keys that leave
 * it, its exit status on Esc and the release of its window. Tests that stay on the title screen
 * queue no Space first, so the run ends with the title still showing. The others let the run reach
 * the menu or the program's end and check what is left.
 */
#include <ostream>
#include <string>
#include <vector>

#include "menu/title_screen.h"
#include "tests/support/golden_screen.h"
#include "tests/unit/menu/menu_test_fixture.h"

namespace {

using menu_test::MenuTest;
using testing_support::screen_is;

// No key is queued, so the run stops at the title screen's first wait. The first picture is the
// text and the second marks colours by letter, row for row; the prompt is on row 23, counted from
// 0.
TEST_F(MenuTest, TitleScreenShowsNineCreditLinesAndThePrompt) {
  run_until_waiting();
  // Nine credit lines and the prompt, no frame.
  EXPECT_TRUE(screen_is(screen, R"(






                                     ZEB READING

                              Reading Test Preparation

                 One practice test: four passages, 40 questions, 35 minutes

                              For the Linux terminal

                            Read widely, read closely

              The passages, questions and explanations in this package
              were written for it and come from no published test.

              Your work is kept in sr_zeb.dat in this folder.
              At the menu, F1 shows help and Esc leaves ZEB READING.


  <SPACE BAR> START

)",
                        R"(






                                     GGGGGGGGGGG





                              GGGGGGGGGGGGGGGGGGGGGG

                            ccccccccccccccccccccccccc

              cccccccccccccccccccccccccccccccccccccccccccccccccccccccc
              cccccccccccccccccccccccccccccccccccccccccccccccccccc

              ccccccccccccccccccccccccccccccccccccccccccccccc
              cccccccccccccccccccccccccccccccccccccccccccccccccccccc




)"));
  EXPECT_EQ(screen.cursor_start, 0);
  EXPECT_EQ(screen.cursor_end, 0);
}

// Unlike the menu tests, the keys here start at the title screen itself, so a Space in the list is
// the one that opens the menu.
struct TitleKeys {
  const char* what;
  std::vector<int> keys;
  bool menu;  // true: the menu follows; false: still on the title screen
};

// Names the case in failure messages.
std::ostream& operator<<(std::ostream& out, const TitleKeys& c) {
  return out << c.what;
}

class TitleScreenKeys : public MenuTest,
                        public ::testing::WithParamInterface<TitleKeys> {};

TEST_P(TitleScreenKeys, OnlySpaceGoesOn) {
  for (int key : GetParam().keys) {
    screen.key(key);
  }
  run_until_waiting();
  EXPECT_EQ(menu_shown(), GetParam().menu) << GetParam().what;
  // Ties the prompt to the menu's absence: a screen showing both, or neither, fails one of these
  // two checks.
  EXPECT_EQ(screen.find_row("<SPACE BAR> START") == 23, !GetParam().menu)
      << GetParam().what;
  EXPECT_TRUE(screen.started.empty()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Menu,
    TitleScreenKeys,
    ::testing::Values(TitleKeys{"Space", {keys::kSpace}, true},
                      TitleKeys{"F1, Enter and letters do nothing",
                                {platform::scan_key(keys::kF1), keys::kEnter,
                                 'a', 'B', 'f'},
                                false},
                      TitleKeys{"extended keys do nothing",
                                {platform::scan_key(keys::kDown),
                                 platform::scan_key(keys::kPgDn)},
                                false},
                      TitleKeys{"Space after ignored keys",
                                {'x', keys::kEnter, keys::kSpace},
                                true}));

// The "q" comes first to show that a letter does not end the title screen. A parent process sees
// just the low eight bits of an exit status, which is why the masked value is pinned to 168 as
// well.
TEST_F(MenuTest, EscOnTheTitleScreenEndsWithTitleEsc) {
  screen.key('q').key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_TITLE_ESC);
  EXPECT_EQ(EXIT_TITLE_ESC & 0xff, 168);
}

// If the title screen kept its save buffer, the count at the menu would be above 1.
TEST_F(MenuTest, TitleScreenReleasesItsWindow) {
  past_title();
  run_until_waiting();
  EXPECT_EQ(live_save_buffers(), 1);  // only the menu window
}

}  // namespace
