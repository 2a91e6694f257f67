#include <ostream>
#include <string>
#include <vector>

#include "menu/title_screen.h"
#include "tests/unit/menu/menu_test_fixture.h"

namespace {

using menu_test::MenuTest;

struct Credit {
  int row;  // screen row and column: inner position + 1
  int col;
  int attribute;
};

TEST_F(MenuTest, TitleScreenShowsNineCreditLinesAndThePrompt) {
  run_until_waiting();
  const Credit credits[] = {{6, 37, 10},  {8, 30, 7},  {10, 17, 7},
                            {12, 30, 10}, {14, 28, 3}, {16, 14, 3},
                            {17, 14, 3},  {19, 14, 3}, {20, 14, 3}};
  for (const Credit& c : credits) {
    EXPECT_NE(screen.char_at(c.row, c.col), ' ') << c.row;
    EXPECT_EQ(screen.attr_at(c.row, c.col), c.attribute) << c.row;
    EXPECT_EQ(screen.char_at(c.row, c.col - 1), ' ') << c.row;
  }
  EXPECT_EQ(screen.text_at(6, 37, 11), "ZEB READING");
  int lines = 0;
  for (int row = 0; row < 25; ++row) {
    if (screen.row_text(row) != std::string(80, ' ')) {
      ++lines;
    }
  }
  EXPECT_EQ(lines, 10);  // nine credits and the prompt
  EXPECT_EQ(screen.text_at(23, 0, 32), "  <SPACE BAR> START             ");
  EXPECT_EQ(screen.attr_at(23, 2), 7);
  EXPECT_EQ(screen.char_at(0, 0), ' ');  // no frame
  EXPECT_EQ(screen.cursor_start, 0);
  EXPECT_EQ(screen.cursor_end, 0);
}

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

TEST_F(MenuTest, EscOnTheTitleScreenEndsWithTitleEsc) {
  screen.key('q').key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_TITLE_ESC);
  EXPECT_EQ(EXIT_TITLE_ESC & 0xff, 168);
}

TEST_F(MenuTest, TitleScreenReleasesItsWindow) {
  past_title();
  run_until_waiting();
  EXPECT_EQ(live_save_buffers(), 1);  // only the menu window
}

}  // namespace
