#include <ostream>
#include <string>

#include "formats/test_number.h"
#include "tests/unit/menu/menu_test_fixture.h"

namespace {

using menu_test::MenuTest;

struct TitleCase {
  const char* test_file;  // nullptr: none in the folder
  const char* title;
  int col;  // where the centred title starts
};

std::ostream& operator<<(std::ostream& out, const TitleCase& c) {
  return out << c.title;
}

class MenuTitle : public MenuTest,
                  public ::testing::WithParamInterface<TitleCase> {};

// The title is centred on the top line as the window library centres it:
// a one-digit number from column 25, a two-digit one from 24.
TEST_P(MenuTitle, NumberFromTheFoldersTestFile) {
  const TitleCase& c = GetParam();
  if (c.test_file != nullptr) {
    dir.write(kTestFileName, c.test_file);
  }
  past_title();
  run_until_waiting();
  const std::string title = c.title;
  EXPECT_EQ(screen.text_at(0, c.col, title.size()), title);
  EXPECT_EQ(screen.char_at(0, c.col - 1), 196);
  EXPECT_EQ(screen.char_at(0, c.col + title.size()), 196);
  EXPECT_TRUE(menu_shown());
}

INSTANTIATE_TEST_SUITE_P(
    Menu,
    MenuTitle,
    ::testing::Values(
        TitleCase{nullptr, " ZEB READING MENU : TEST #1 ", 25},
        TitleCase{"ZEB READING TEST 2\r\n2\r\n", " ZEB READING MENU : TEST #2 ",
                  25},
        TitleCase{"T\r\n9\r\n", " ZEB READING MENU : TEST #9 ", 25},
        TitleCase{"T\r\n12\r\n", " ZEB READING MENU : TEST #12 ", 24},
        TitleCase{"T\r\n99\r\n", " ZEB READING MENU : TEST #99 ", 24},
        TitleCase{"T\r\n100\r\n", " ZEB READING MENU : TEST #1 ", 25},
        TitleCase{"", " ZEB READING MENU : TEST #1 ", 25}));

}  // namespace
