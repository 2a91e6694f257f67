/*
 * Checks which options the menu offers for each status, how it draws them, and which start-up
 * problems end it. The status table is tested twice, once directly through layout_for_status and
 * once on the drawn screen after the status was written to disk. Files and screen mode have to be
 * set before the run, since the menu reads them as it starts. One test compares the whole screen
 * with a stored picture, and the others look at single cells.
 */
#include <cstdio>
#include <ostream>
#include <string>

#include "menu/menu_layout.h"
#include "tests/support/golden_screen.h"
#include "tests/unit/menu/menu_test_fixture.h"

namespace {

using menu_test::MenuTest;
using menu_test::screen_row;
using testing_support::screen_is;

// One status with the text shown for it and the letters of its open options, in lower case and in
// menu order.
struct StatusCase {
  int status;
  const char* text;
  const char* letters;
};

// Names the case in failure messages.
std::ostream& operator<<(std::ostream& out, const StatusCase& c) {
  return out << "status " << c.status;
}

// Both tests below run on every row, so the table and the drawn screen can't drift apart
// unnoticed.
class StatusLayout : public MenuTest,
                     public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusLayout, TableGivesTextLettersAndOptions) {
  const StatusCase& c = GetParam();
  menu::MenuLayout layout = menu::layout_for_status(c.status);
  EXPECT_STREQ(layout.status_text, c.text);
  EXPECT_STREQ(layout.letters, c.letters);
  // An ASSERT, because the loop uses layout.count to index the letters.
  ASSERT_EQ(layout.count, static_cast<int>(std::string(c.letters).size()));
  for (int k = 0; k < layout.count; ++k) {
    // The letter's distance from 'a' is the option number, and options lie two rows apart. For
    // status 1, "abf" gives options 0, 1 and 5 on rows 5, 7 and 15. Closed options leave their
    // rows empty of choices, so the rows don't close up.
    int option = c.letters[k] - 'a';
    EXPECT_EQ(layout.options[k], option) << k;
    EXPECT_EQ(layout.rows[k], 5 + 2 * option) << k;
  }
}

TEST_P(StatusLayout, MenuShowsTheStatusAndMarksTheAvailableOptions) {
  const StatusCase& c = GetParam();
  write_status(c.status);
  past_title();
  run_until_waiting();
  std::string text = c.text;
  EXPECT_EQ(screen.text_at(2, 1, 9), "STATUS:  ");
  // The label fills columns 1 to 9, so the text starts at column 10. The extra cell must be blank,
  // which catches the tail of a longer text.
  EXPECT_EQ(screen.text_at(2, 10, static_cast<int>(text.size()) + 1),
            text + " ");
  EXPECT_EQ(screen.attr_at(2, 10), 3);
  std::string letters = c.letters;
  for (int option = 0; option < 6; ++option) {
    bool open =
        letters.find(static_cast<char>('a' + option)) != std::string::npos;
    // Six cells from column 23 hold either form: " [X]A." when open and marked, or " ** C." when
    // closed.
    std::string shown = screen.text_at(screen_row(option), 23, 6);
    std::string letter(1, static_cast<char>('A' + option));
    if (open) {
      // The brackets cover both asterisks and the space after them.
      std::string mark = option == 0 ? "[X]" : "[ ]";
      EXPECT_EQ(shown, " " + mark + letter + ".") << option;
    } else {
      EXPECT_EQ(shown, " ** " + letter + ".") << option;
    }
  }
}

// 0, 1, 4, 5 and 8 have entries of their own. The last four rows are values between, below and
// above them: they all show a blank text and leave only A and F open.
INSTANTIATE_TEST_SUITE_P(
    Menu,
    StatusLayout,
    ::testing::Values(StatusCase{0, "No options in progress", "abdf"},
                      StatusCase{1, "Test Mode in progress", "abf"},
                      StatusCase{4, "Test Mode completed", "acef"},
                      StatusCase{5, "Tutorial Mode in progress", "adf"},
                      StatusCase{8, "Tutorial Mode completed", "acef"},
                      StatusCase{3, " ", "af"},
                      StatusCase{7, " ", "af"},
                      StatusCase{-2, " ", "af"},
                      StatusCase{42, " ", "af"}));

TEST_F(MenuTest, DrawsTheWindowNameOptionsAndKeyLines) {
  // Name and status both come from this file. In the second block below, the letters c cover the
  // 21 cells of the status text, the three of the name, and the X in A's brackets at column 25;
  // the other cells are left blank there.
  dir.write(kScoreFileName, menu_test::score_file("Kim", 1));
  past_title();
  run_until_waiting();
  // Status 1: Introduction, Test Mode and the name's option open.
  EXPECT_TRUE(screen_is(screen, R"(
┌──────────────────────── ZEB READING MENU : TEST #1 ─────────────────────────┐
│                                                                             │
│STATUS:  Test Mode in progress                                               │
│                                                                             │
│STUDENT: Kim                                                                 │
│                                                                             │
│                       [X]A.  Introduction                                   │
│                                                                             │
│                       [ ]B.  Test Mode                                      │
│                                                                             │
│                       ** C.  Explanation Mode                               │
│                                                                             │
│                       ** D.  Tutorial Mode                                  │
│                                                                             │
│                       ** E.  Score & Analysis                               │
│                                                                             │
│                       [ ]F.  Enter Name \ Clear Score File                  │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│ <ESC> EXIT :  <F1> HELP                                                     │
└─────────────────────────────────────────────────────────────────────────────┘
)",
                        R"(


          ccccccccccccccccccccc

          ccc

                         c


















)"));
}

TEST_F(MenuTest, NameWithColourMarksIsShownAsItStands) {
  dir.write(kScoreFileName, menu_test::score_file("{Jo}@Ng", 0));
  past_title();
  run_until_waiting();
  // All seven characters appear, so the braces and the @ take up cells like any others and the
  // blank after them is at column 17.
  EXPECT_EQ(screen.text_at(4, 10, 8), "{Jo}@Ng ");
  // Column 11 is the J just after the brace. It has the same colour, 3, as a status text, so the
  // brace did not switch it.
  EXPECT_EQ(screen.attr_at(4, 11), 3);
  // Drawing the name must not leave the shared colour-mark state changed for later output.
  EXPECT_EQ(mark_state, 0);
}

// The name alone is enough to start, unlike a completely empty file, which is fatal in the cases
// further down.
TEST_F(MenuTest, MissingNumbersKeepTheStatus) {
  // The first line alone: every number is missing, the status stays 0.
  dir.write(kScoreFileName, "Solo\r\n");
  past_title();
  run_until_waiting();
  EXPECT_EQ(screen.text_at(2, 10, 22), "No options in progress");
  EXPECT_EQ(screen.text_at(4, 10, 4), "Solo");
}

// One start-up problem: the screen mode, the two files as the menu finds them, and the first line
// it must print.
struct StartFailure {
  const char* what;
  int mode;
  bool help_file;
  const char* score;  // nullptr: no score file
  const char* first_line;
};

// Names the case in failure messages.
std::ostream& operator<<(std::ostream& out, const StartFailure& c) {
  return out << c.what;
}

class StartFailures : public MenuTest,
                      public ::testing::WithParamInterface<StartFailure> {};

TEST_P(StartFailures, EndThroughFatal) {
  const StartFailure& c = GetParam();
  screen.mode = c.mode;
  if (!c.help_file) {
    std::remove("menu1.hlp");
  }
  // Removed in every case, so that a null score really means no file and not one left by the
  // set-up.
  std::remove(kScoreFileName);
  if (c.score != nullptr) {
    dir.write(kScoreFileName, c.score);
  }
  // Queues the key for the title screen, so a problem found only after it is still reached.
  past_title();
  EXPECT_EQ(run(), EXIT_FATAL) << c.what;
  // Only the first line is compared, with its newline. If the output has no newline, find returns
  // npos, and adding 1 wraps to 0, so the compared text is empty and the check fails.
  EXPECT_EQ(screen.out.substr(0, screen.out.find('\n') + 1), c.first_line)
      << c.what;
}

// Each row has a single thing wrong, so the message belongs to that cause. A null score and an
// empty one differ: without the file the open fails, while an empty file opens and then fails on
// the read.
INSTANTIATE_TEST_SUITE_P(
    Menu,
    StartFailures,
    ::testing::Values(
        StartFailure{"no text mode", 0, true, "A\n0\n0\n0\n99\n",
                     "ERROR : video must be in 80 column text mode MAIN\n"},
        StartFailure{"no help file", 3, false, "A\n0\n0\n0\n99\n",
                     "ERROR : can't open file HELP_FILE\n"},
        StartFailure{"no score file", 3, true, nullptr,
                     "ERROR : can't open file READ_SCORES\n"},
        StartFailure{"empty score file", 3, true, "",
                     "ERROR : I/O error READ_SCORES\n"}));

TEST_F(MenuTest, MissingHelpFileEndsBeforeTheTitleScreen) {
  // No keys: a title screen waiting for one would end the script instead.
  std::remove("menu1.hlp");
  // The row "no help file" has a title key queued and so can't tell when the check happens; this
  // run can.
  EXPECT_EQ(run(), EXIT_FATAL);
}

}  // namespace
