/*
 * Checks how windows are made, framed, closed and scrolled, how raw text reaches the screen and
 * which video modes are accepted, by reading back cells and attributes of a memory screen. A
 * refused window ends the program, so the table of bounds is judged by exit code and printed
 * message. Window tests make a window before they display or close it, and some count the live
 * save buffers. Scrolling takes its region from the shared scroll_ variables, which must be set
 * before the call.
 */
#include <ostream>
#include <string>

#include "tests/support/golden_screen.h"
#include "window_test_fixture.h"

namespace {

using testing_support::screen_is;

struct MakeCase {
  const char* what;
  int number, top, left, bottom, right;
  const char* message;  // empty when the window is accepted
};

void PrintTo(const MakeCase& c, std::ostream* out) {
  *out << c.what;
}

class MakeWindowChecks : public WindowTest,
                         public ::testing::WithParamInterface<MakeCase> {};

TEST_P(MakeWindowChecks, RunInOrder) {
  const MakeCase& c = GetParam();
  int code = exit_code_of([&] {
    MAKE_WINDOW(c.number, "", c.top, c.left, c.bottom, c.right, 1);
    // Gives an accepted window an exit code too, so both outcomes can be read from exit_code_of.
    EXIT_PROGRAM(0);
  });
  if (c.message[0] == '\0') {
    EXPECT_EQ(code, 0) << c.what;
    EXPECT_EQ(screen.out, "");
  } else {
    EXPECT_EQ(code, EXIT_FATAL) << c.what;
    // Compares the first line only. Without a line end, find gives npos, adding 1 wraps to 0, and
    // the empty text fails the comparison.
    EXPECT_EQ(screen.out.substr(0, screen.out.find('\n') + 1),
              std::string("ERROR : ") + c.message + " MAKE_WINDOW\n")
        << c.what;
  }
}

// The first two cases break several limits at once and so fix the order of the checks: number,
// then top and left, then bottom and right. The others sit at the edges: right 79 and bottom 24
// are accepted, 80 and 25 are not, and left 79 is refused even though right may be 79.
INSTANTIATE_TEST_SUITE_P(
    Table,
    MakeWindowChecks,
    ::testing::Values(
        MakeCase{"number 11 before bad rows", 11, 25, 0, 30, 10,
                 "too many windows"},
        MakeCase{"top 25 before bottom 30", 1, 25, 0, 30, 10, "range error"},
        MakeCase{"negative left", 1, 0, -1, 5, 10, "range error"},
        MakeCase{"left 79", 1, 0, 79, 5, 79, "range error"},
        MakeCase{"right 80", 1, 0, 0, 5, 80, "window won't fit"},
        MakeCase{"bottom 25", 1, 0, 0, 25, 10, "window won't fit"},
        MakeCase{"columns 0 to 79", 1, 0, 0, 24, 79, ""},
        MakeCase{"full screen", 0, 0, 0, 24, 78, ""}));

TEST_F(WindowTest, TitleIsCentredTruncatingTowardZero) {
  MAKE_WINDOW(0, " ZEB READING MENU : TEST #1 ", 0, 0, 24, 78, 1);
  DISPLAY_WINDOW(0, FRAME_SINGLE);
  // The window is 79 columns wide and the title 28 characters: (79 - 28) / 2 is 25.5, cut to
  // column 25. Column 24 must still show the frame's line.
  EXPECT_EQ(screen.text_at(0, 25, 28), " ZEB READING MENU : TEST #1 ");
  EXPECT_EQ(screen.char_at(0, 24), 196);
  EXPECT_EQ(screen.attr_at(0, 25), 7);
}

TEST_F(WindowTest, TitleOfFullWidthStartsAtCornerAndLongerIsNotDrawn) {
  // Columns 10 to 14 hold exactly five characters, so this title replaces both corners; one
  // character more and the corner, 218, stays.
  MAKE_WINDOW(1, "12345", 5, 10, 8, 14, 1);
  DISPLAY_WINDOW(1, FRAME_REVERSE);
  EXPECT_EQ(screen.text_at(5, 10, 5), "12345");
  EXPECT_EQ(screen.attr_at(5, 10), 7) << "titles are always attribute 7";
  MAKE_WINDOW(2, "123456", 10, 10, 13, 14, 1);
  DISPLAY_WINDOW(2, FRAME_SINGLE);
  EXPECT_EQ(screen.char_at(10, 10), 218);
}

// Five rows in the normal attribute, drawn as a literal is: a line end
// first, then each row's.
constexpr const char* kPlainRows = "\n\n\n\n\n\n";

TEST_F(WindowTest, FrameStylesUseTheirCharactersAndAttribute) {
  struct {
    int style;
    const char* frame;
    // A blank stands for the normal attribute and '#' for the reversed frame cells.
    const char* attrs;
  } styles[] = {{FRAME_SINGLE, R"(
┌──────┐
│      │
│      │
│      │
└──────┘
)",
                 kPlainRows},
                {FRAME_DOUBLE, R"(
╔══════╗
║      ║
║      ║
║      ║
╚══════╝
)",
                 kPlainRows},
                {FRAME_REVERSE, R"(
┌──────┐
│      │
│      │
│      │
└──────┘
)",
                 R"(
########
#      #
#      #
#      #
########
)"},
                {FRAME_DOUBLE_SIDES, R"(
╓──────╖
║      ║
║      ║
║      ║
╙──────╜
)",
                 kPlainRows}};
  for (const auto& s : styles) {
    MAKE_WINDOW(3, "", 2, 2, 6, 9, 1);
    DISPLAY_WINDOW(3, s.style);
    EXPECT_TRUE(screen_is(screen, s.frame, s.attrs,
                          {.top = 2, .bottom = 6, .left = 2, .right = 9}))
        << s.style;
    // Takes the frame off and releases the buffer, so the next style starts from the same blank
    // screen.
    CLOSE_WINDOW(3, 1);
  }
}

TEST_F(WindowTest, SaveBlanksCharactersKeepsAttributesAndRestoreBringsBack) {
  SCREEN_PUTS(4, 0, "abcdefghijklmnop", 30);
  MAKE_WINDOW(5, "", 3, 2, 5, 8, 0);
  DISPLAY_WINDOW(5, FRAME_SINGLE);
  // The window covers columns 2 to 8, so the seven letters c to i go blank and j is the first to
  // survive.
  EXPECT_EQ(screen.text_at(4, 0, 12), "ab       jkl")
      << "unframed: frame cells blank too";
  EXPECT_EQ(screen.attr_at(4, 3), 30);
  WINDOW_XY(5, 0, 0);
  WINDOW_PUTS(5, "XY", 7);
  // A second save here would store the blanks and "XY" as the background, and closing would bring
  // those back instead of the letters.
  DISPLAY_WINDOW(5, FRAME_SINGLE);  // shown again: background not saved again
  CLOSE_WINDOW(5, 0);
  EXPECT_EQ(screen.text_at(4, 0, 16), "abcdefghijklmnop");
  EXPECT_EQ(screen.attr_at(4, 3), 30);
  EXPECT_EQ(windows[5].shown, 0);
  EXPECT_EQ(live_save_buffers(), 1) << "release 0 keeps the buffer";
}

TEST_F(WindowTest, ClosingANeverShownWindowLeavesScreen) {
  SCREEN_PUTS(10, 10, "keep", 7);
  MAKE_WINDOW(6, "", 9, 9, 12, 20, 1);
  // The buffer exists from MAKE_WINDOW on but holds no background until the window is shown, so
  // closing must not copy it to the screen.
  CLOSE_WINDOW(6, 0);
  EXPECT_EQ(screen.text_at(10, 10, 4), "keep");
}

TEST_F(WindowTest, SecondReleaseFreesNothingAndRemakeDoesNotLeak) {
  MAKE_WINDOW(4, "", 3, 7, 23, 73, 1);
  EXPECT_EQ(live_save_buffers(), 1);
  CLOSE_WINDOW(4, 1);
  CLOSE_WINDOW(4, 1);
  EXPECT_EQ(live_save_buffers(), 0);
  // Made again without a close in between, so each call has to give up the buffer of the one
  // before; otherwise 100 would be live.
  for (int i = 0; i < 100; ++i) {
    MAKE_WINDOW(4, "", 3, 7, 23, 73, 1);
  }
  EXPECT_EQ(live_save_buffers(), 1);
}

TEST_F(WindowTest, ScrollUpMovesRegionAndBlanksLastRowInAttributeZero) {
  scroll_top = 3;
  scroll_left = 4;
  scroll_bottom = 8;
  scroll_right = 74;
  for (int row = 3; row <= 8; ++row) {
    // The bars in columns 3 and 75 lie just outside the region of columns 4 to 74, so a scroll
    // that reaches too far would move or blank them.
    SCREEN_PUTS(row, 3, ("|row" + std::to_string(row)).c_str(), 3);
    SCREEN_PUTCHAR(row, 75, '|', 7);
  }
  const testing_support::Region around{
      .top = 3, .bottom = 8, .left = 3, .right = 75};
  // 6 scrolls up: row3 is lost and the bottom row becomes blank, 'k' in the attribute picture
  // standing for attribute 0 and 'c' for 3.
  SCROLL_LINE(6);
  EXPECT_TRUE(screen_is(screen, R"(
|row4                                                                   |
|row5                                                                   |
|row6                                                                   |
|row7                                                                   |
|row8                                                                   |
|                                                                       |
)",
                        R"(
ccccc
ccccc
ccccc
ccccc
ccccc
ckkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
)",
                        around));
  // 7 scrolls down: the text moves back one row, but row3 does not return and the blank row is now
  // at the top.
  SCROLL_LINE(7);
  EXPECT_TRUE(screen_is(screen, R"(
|                                                                       |
|row4                                                                   |
|row5                                                                   |
|row6                                                                   |
|row7                                                                   |
|row8                                                                   |
)",
                        R"(
ckkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
ccccc
ccccc
ccccc
ccccc
ccccc
)",
                        around));
}

TEST_F(WindowTest, ScreenPutsRunsOnIntoNextRowButNotPastTheScreen) {
  // Rows have 80 columns and follow one another: 'a' and 'b' fill columns 78 and 79, and 'c' lands
  // in the first cell of row 1.
  SCREEN_PUTS(0, 78, "abc", 7);
  EXPECT_EQ(screen.text_at(0, 78, 2), "ab");
  EXPECT_EQ(screen.char_at(1, 0), 'c');
  SCREEN_PUTS(24, 79, "xyz", 7);  // must not write past the last cell
  EXPECT_EQ(screen.char_at(24, 79), 'x');
}

TEST_F(WindowTest, StartUpRefusesAnythingButTextModes) {
  // Modes 0 and 1 are text of 40 columns, 4 and 5 are graphics; the accepted 2, 3 and 7 are text
  // of 80 columns.
  for (int mode : {0, 1, 4, 5}) {
    screen.mode = mode;
    // Without this, the message of an earlier mode would satisfy the search below.
    screen.out.clear();
    EXPECT_EQ(exit_code_of(START_SCREEN), EXIT_FATAL);
    EXPECT_NE(screen.out.find("ERROR : video must be in 80 column text mode "
                              "MAIN\n"),
              std::string::npos);
  }
  for (int mode : {2, 3, 7}) {
    screen.mode = mode;
    START_SCREEN();
  }
  EXPECT_EQ(screen.cursor_start, 0);
  EXPECT_EQ(screen.cursor_end, 0);
}

}  // namespace
