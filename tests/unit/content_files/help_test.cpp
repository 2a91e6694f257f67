/*
 * Checks how help files are loaded, how their page table is read and how the viewer answers keys.
 * A test writes a file into its own folder, HELP_FILE loads it into a HelpBuffer, and
 * SHOW_HELP_PAGE draws a page in window 4 on a memory screen fed with scripted keys. Space ends
 * the viewer; when the script runs out first, platform::ScriptEnded leaves the page up so that the
 * test can inspect it. Each help line carries its own file line number, so the text on screen
 * tells which lines were shown.
 */
#include <ostream>
#include <string>
#include <vector>

#include "content/help_file.h"
#include "tests/support/golden_screen.h"
#include "tests/unit/content_files/content_test.h"

namespace {

using content_test::ContentTest;
using content_test::join;
using content_test::numbered;
using testing_support::screen_is;

// The viewers of the programs: reverse frame with or without F9, the score
// program's single frame with F9, the menu's window made for each page.
constexpr HelpViewer kTestHelpViewer{.frame_style = 3,
                                     .f9_shows_page1 = false,
                                     .made_each_time = false};
// Differs from kTestHelpViewer only in the F9 flag, so a different result between the two comes
// from that flag.
constexpr HelpViewer kTutorialHelpViewer{.frame_style = 3,
                                         .f9_shows_page1 = true,
                                         .made_each_time = false};
// Of these viewers that use F9, this is the one with frame style 1; the F9 tests use that to pick
// the window.
constexpr HelpViewer kScoreHelpViewer{.frame_style = 1,
                                      .f9_shows_page1 = true,
                                      .made_each_time = false};
constexpr HelpViewer kMenuHelpViewer{.frame_style = 1,
                                     .f9_shows_page1 = false,
                                     .made_each_time = true};

// A page table of nine first and nine last lines.
std::string page_table(const std::vector<int>& first,
                       const std::vector<int>& last) {
  std::string line;
  for (int p = 0; p < 18; ++p) {
    // p 0 to 8 takes the first lines and p 9 to 17 the last lines, with p % 9 as the page in both
    // halves.
    const std::vector<int>& side = p < 9 ? first : last;
    size_t i = static_cast<size_t>(p % 9);
    std::string n = std::to_string(i < side.size() ? side[i] : 0);
    // Values must have at most three digits, because the unsigned subtraction would wrap for a
    // longer one.
    line += std::string(3 - n.size(), ' ') + n;
  }
  return line;
}

// Line 1 the table, file line i after it reading "help i".
std::string help_text(const std::string& table, int lines) {
  // The count includes the table, so 49 gives the table and then "help 2" to "help 49".
  std::vector<std::string> all{table};
  for (const std::string& line : numbered("help", 2, lines - 1)) {
    all.push_back(line);
  }
  return join(all);
}

// Blank cells can come back as spaces or as zero characters, and both are dropped at the end. A
// blank row becomes "", and the empty test must come before back().
std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) {
    text.pop_back();
  }
  return text;
}

using HelpFile = ContentTest;

TEST_F(HelpFile, ReadsLinesOneTo49) {
  dir.write("x.hlp", help_text(page_table({2}, {10}), 60));
  HelpBuffer buffer;
  HELP_FILE(buffer, "x.hlp");
  EXPECT_STREQ(buffer.line(49), "help 49\n");
  EXPECT_STREQ(buffer.line(50), "");
}

// The same cut with the menu's larger buffer: 80 lines in the file, 74 kept.
TEST_F(HelpFile, TheMenuReadsLinesOneTo74) {
  dir.write("menu1.hlp", help_text(page_table({2}, {10}), 80));
  HelpBuffer buffer(kMenuHelpLines);
  HELP_FILE(buffer, "menu1.hlp");
  EXPECT_STREQ(buffer.line(74), "help 74\n");
  EXPECT_STREQ(buffer.line(75), "");
}

TEST_F(HelpFile, ReadsCrLfAndLfAlike) {
  dir.write("lf.hlp", join({"table", "one"}, "\n"));
  HelpBuffer buffer;
  HELP_FILE(buffer, "lf.hlp");
  EXPECT_STREQ(buffer.line(2), "one\n");
}

// The file is never written, so opening it fails. exit_code_of turns the program's exit into a
// value that the test can compare.
TEST_F(HelpFile, AMissingFileIsFatalSeven) {
  HelpBuffer buffer;
  EXPECT_EQ(exit_code_of([&] { HELP_FILE(buffer, "zeb_r.hlp"); }), EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : can't open file HELP_FILE");
}

// A directory with the file's name makes the failure come at reading rather than at opening, hence
// the other message.
TEST_F(HelpFile, AFileThatCannotBeReadIsFatalEight) {
  std::filesystem::create_directory(dir.path() + "/zeb_r.hlp");
  HelpBuffer buffer;
  EXPECT_EQ(exit_code_of([&] { HELP_FILE(buffer, "zeb_r.hlp"); }), EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : I/O error HELP_FILE");
}

// One lookup: the table line, the page asked for and the two line numbers expected.
struct TableCase {
  const char* what;
  std::string table;
  int page, first, last;
};

// Prints the label alone, which names a failing case without its long table line.
std::ostream& operator<<(std::ostream& out, const TableCase& c) {
  return out << c.what;
}

// ContentTest already derives from GoogleTest's Test class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class PageTable : public ContentTest,
                  public ::testing::WithParamInterface<TableCase> {};

TEST_P(PageTable, GivesEachPagesLines) {
  dir.write("x.hlp", join({GetParam().table, "text"}));
  HelpBuffer buffer;
  HELP_FILE(buffer, "x.hlp");
  EXPECT_EQ(help_page_first(buffer, GetParam().page), GetParam().first)
      << GetParam().what;
  EXPECT_EQ(help_page_last(buffer, GetParam().page), GetParam().last)
      << GetParam().what;
}

// Page 0 has 22 lines, more than the question window's 20 rows or the score window's 21. Page 1
// has 17 and fits both. Pages 2 to 7 are unset.
const std::string kTable =
    page_table({2, 24, 0, 0, 0, 0, 0, 0, 45}, {23, 40, 0, 0, 0, 0, 0, 0, 49});

// Pages 9 and -1 guard the ends of the table. Without a range check, the first line of page 9
// would come from column 28, which is page 0's last line, 23, and the last line of page -1 from
// column 25, which is page 8's first line, 45. In the non-numeric case the 21 blanks put " ab" at
// column 28, so both fields of page 0 hold letters.
INSTANTIATE_TEST_SUITE_P(
    Table,
    PageTable,
    ::testing::Values(TableCase{"page 0", kTable, 0, 2, 23},
                      TableCase{"page 1", kTable, 1, 24, 40},
                      TableCase{"unset page", kTable, 2, 0, 0},
                      TableCase{"page 8, the last", kTable, 8, 45, 49},
                      TableCase{"no page 9", kTable, 9, 0, 0},
                      TableCase{"no page -1", kTable, -1, 0, 0},
                      TableCase{"blank fields", "", 0, 0, 0},
                      TableCase{"non-numeric fields",
                                "  x 24" + std::string(21, ' ') + " ab 40", 0,
                                0, 0}));

// Window 4 as each program makes it; the menu's is made by the viewer.
class HelpViewerTest : public ContentTest {
 protected:
  // The base class must be set up first. Window 0 then gives the screen a background, and the
  // buffer holds a 49-line file with kTable as its table.
  void SetUp() override {
    ContentTest::SetUp();
    MAKE_WINDOW(0, "", 0, 0, 24, 78, 0);
    DISPLAY_WINDOW(0, 1);
    dir.write("x.hlp", help_text(kTable, 49));
    HELP_FILE(buffer, "x.hlp");
  }
  // The frame runs from row 3, column 4 to row 24, column 77, which leaves 20 rows of 72 columns
  // inside. This is why row() reads from row 4, column 5.
  void make_question_window() { MAKE_WINDOW(4, "", 3, 4, 24, 77, 1); }
  // Leaves 21 rows of 75 columns inside, with the first text cell at row 2, column 2.
  void make_score_window() { MAKE_WINDOW(4, "", 1, 1, 23, 77, 1); }
  // Row r of the question programs' window 4.
  std::string row(int r) const { return trimmed(screen.text_at(4 + r, 5, 72)); }
  // Shows the page with the keys given; the viewer is left waiting.
  void show_waiting(int page,
                    const HelpViewer& viewer,
                    const std::vector<int>& key_codes) {
    for (int key : key_codes) {
      screen.key(key);
    }
    // The exception proves that the viewer asked for one more key after using all those given. Had
    // one of them closed the page, the call would return and this check would fail.
    EXPECT_THROW(SHOW_HELP_PAGE(buffer, page, viewer), platform::ScriptEnded);
  }
  HelpBuffer buffer;
};

// Function and cursor keys are passed with their code in the high byte, while characters, Esc,
// Enter and Space are passed as they are.
const int kF9 = keys::kF9 << 8;

// In the second picture "#" marks the frame cells; the score viewer's test, with frame style 1,
// expects no marks at all.
TEST_F(HelpViewerTest, ShowsAPageUntilTheWindowIsFull) {
  make_question_window();
  show_waiting(0, kTestHelpViewer, {});
  // Lines 2 to 23 are 22 lines; the window has 20 rows. The frame is left
  // alone.
  EXPECT_TRUE(screen_is(screen, R"(



    ┌────────────────────────────────────────────────────────────────────────┐
    │help 2                                                                  │
    │help 3                                                                  │
    │help 4                                                                  │
    │help 5                                                                  │
    │help 6                                                                  │
    │help 7                                                                  │
    │help 8                                                                  │
    │help 9                                                                  │
    │help 10                                                                 │
    │help 11                                                                 │
    │help 12                                                                 │
    │help 13                                                                 │
    │help 14                                                                 │
    │help 15                                                                 │
    │help 16                                                                 │
    │help 17                                                                 │
    │help 18                                                                 │
    │help 19                                                                 │
    │help 20                                                                 │
    │help 21                                                                 │
    └────────────────────────────────────────────────────────────────────────┘
)",
                        R"(



    ##########################################################################
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    ##########################################################################
)"));
}

TEST_F(HelpViewerTest, TheQuestionProgramsFrameIsReversed) {
  make_question_window();
  show_waiting(1, kTestHelpViewer, {});
  EXPECT_TRUE(screen_is(screen, R"(



    ┌────────────────────────────────────────────────────────────────────────┐
    │help 24                                                                 │
    │help 25                                                                 │
    │help 26                                                                 │
    │help 27                                                                 │
    │help 28                                                                 │
    │help 29                                                                 │
    │help 30                                                                 │
    │help 31                                                                 │
    │help 32                                                                 │
    │help 33                                                                 │
    │help 34                                                                 │
    │help 35                                                                 │
    │help 36                                                                 │
    │help 37                                                                 │
    │help 38                                                                 │
    │help 39                                                                 │
    │help 40                                                                 │
    │                                                                        │
    │                                                                        │
    │                                                                        │
    └────────────────────────────────────────────────────────────────────────┘
)",
                        R"(



    ##########################################################################
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    #                                                                        #
    ##########################################################################
)"));
}

TEST_F(HelpViewerTest, TheScoreViewerUsesItsWindowWithASingleFrame) {
  make_score_window();
  show_waiting(0, kScoreHelpViewer, {});
  EXPECT_TRUE(screen_is(screen, R"(

 ┌───────────────────────────────────────────────────────────────────────────┐
 │help 2                                                                     │
 │help 3                                                                     │
 │help 4                                                                     │
 │help 5                                                                     │
 │help 6                                                                     │
 │help 7                                                                     │
 │help 8                                                                     │
 │help 9                                                                     │
 │help 10                                                                    │
 │help 11                                                                    │
 │help 12                                                                    │
 │help 13                                                                    │
 │help 14                                                                    │
 │help 15                                                                    │
 │help 16                                                                    │
 │help 17                                                                    │
 │help 18                                                                    │
 │help 19                                                                    │
 │help 20                                                                    │
 │help 21                                                                    │
 │help 22                                                                    │
 └───────────────────────────────────────────────────────────────────────────┘

)",
                        R"(

























)"));
}

// A label and the keys to press; no list contains Space, so the page must still be up at the end.
struct CloseCase {
  const char* what;
  std::vector<int> keys;
};

std::ostream& operator<<(std::ostream& out, const CloseCase& c) {
  return out << c.what;
}

class KeysThatDoNotClose : public HelpViewerTest,
                           public ::testing::WithParamInterface<CloseCase> {};

// Checks both the text and the window's state, since a key could change the page without closing
// it.
TEST_P(KeysThatDoNotClose, LeaveThePageShown) {
  make_question_window();
  show_waiting(0, kTestHelpViewer, GetParam().keys);
  EXPECT_EQ(row(0), "help 2") << GetParam().what;
  EXPECT_EQ(windows[4].shown, 1) << GetParam().what;
}

// F9 is in this list because kTestHelpViewer has f9_shows_page1 off; with the tutorial viewer the
// same key changes the page.
INSTANTIATE_TEST_SUITE_P(
    Table,
    KeysThatDoNotClose,
    ::testing::Values(CloseCase{"Esc", {keys::kEsc}},
                      CloseCase{"Enter", {keys::kEnter}},
                      CloseCase{"a letter", {'q'}},
                      CloseCase{"F1", {keys::kF1 << 8}},
                      CloseCase{"F9 where it has no use", {kF9}},
                      CloseCase{"End", {keys::kEnd << 8}}));

TEST_F(HelpViewerTest, SpaceRestoresTheScreenUnderTheWindow) {
  make_question_window();
  // The text lies within the area of window 4 and is put there before the page is shown, so it is
  // what the window covers and must bring back.
  SCREEN_PUTS(10, 20, "question text", 3);
  screen.key(keys::kEsc).key(keys::kSpace);
  SHOW_HELP_PAGE(buffer, 1, kTestHelpViewer);
  EXPECT_EQ(screen.text_at(10, 20, 13), "question text");
  EXPECT_EQ(windows[4].shown, 0);
  // Nothing left in the script means that Esc was read and ignored, and that Space was the key
  // that closed the page.
  EXPECT_EQ(screen.script_left(), 0u);
}

// first_row tells which page is up: "help 2" for page 0 and "help 24" for page 1.
struct F9Case {
  const char* what;
  HelpViewer viewer;
  int page;
  std::vector<int> keys;
  const char* first_row;
};

std::ostream& operator<<(std::ostream& out, const F9Case& c) {
  return out << c.what;
}

class F9 : public HelpViewerTest,
           public ::testing::WithParamInterface<F9Case> {};

TEST_P(F9, ShowsPageOneUntilSpace) {
  const F9Case& c = GetParam();
  // The viewer doesn't make window 4 in these cases, so the test makes the one that suits the
  // viewer before showing the page.
  if (c.viewer.frame_style == 1) {
    make_score_window();
  } else {
    make_question_window();
  }
  show_waiting(c.page, c.viewer, c.keys);
  // The first text cell is one row and one column inside the frame's corner: (1, 1) gives (2, 2)
  // and (3, 4) gives (4, 5).
  int top = c.viewer.frame_style == 1 ? 2 : 4;
  int left = c.viewer.frame_style == 1 ? 2 : 5;
  EXPECT_EQ(trimmed(screen.text_at(top, left, 72)), c.first_row) << c.what;
  EXPECT_EQ(windows[4].shown, 1) << c.what;
}

// Where the viewer starts on page 1, the first row reads "help 24" before and after F9. The last
// of those cases therefore rests on the window still being shown, which means that Space left the
// F9 view without closing the help.
INSTANTIATE_TEST_SUITE_P(
    Table,
    F9,
    ::testing::Values(
        F9Case{"tutorial: F9 shows page 1",
               kTutorialHelpViewer,
               0,
               {kF9},
               "help 24"},
        F9Case{"tutorial: Space goes back to the first page",
               kTutorialHelpViewer,
               0,
               {kF9, keys::kSpace},
               "help 2"},
        F9Case{"tutorial: other keys keep page 1",
               kTutorialHelpViewer,
               0,
               {kF9, keys::kEsc, 'x', kF9},
               "help 24"},
        F9Case{"tutorial: F9 on page 1 shows page 1",
               kTutorialHelpViewer,
               1,
               {kF9},
               "help 24"},
        F9Case{"tutorial: Space from it returns to page 1",
               kTutorialHelpViewer,
               1,
               {kF9, keys::kSpace},
               "help 24"},
        F9Case{"score: F9 shows page 1", kScoreHelpViewer, 0, {kF9}, "help 24"},
        F9Case{"score: Space goes back to page 0",
               kScoreHelpViewer,
               0,
               {kF9, keys::kSpace},
               "help 2"},
        F9Case{"test: F9 does nothing", kTestHelpViewer, 0, {kF9}, "help 2"}));

// The first Space only leaves the F9 view and the second closes the window. With one Space the
// viewer would still be waiting, as the table above shows.
TEST_F(HelpViewerTest, TheSecondSpaceAfterF9Closes) {
  make_question_window();
  screen.key(kF9).key(keys::kSpace).key(keys::kSpace);
  SHOW_HELP_PAGE(buffer, 0, kTutorialHelpViewer);
  EXPECT_EQ(windows[4].shown, 0);
  EXPECT_EQ(screen.script_left(), 0u);
}

// The count of live save buffers must return to its starting value after each of three rounds. A
// buffer kept by the viewer would show up in the first round.
TEST_F(HelpViewerTest, TheMenuMakesItsWindowAndFreesIt) {
  int before = live_save_buffers();
  for (int i = 0; i < 3; ++i) {
    screen.key('x').key(keys::kSpace);
    SHOW_HELP_PAGE(buffer, 0, kMenuHelpViewer);
    EXPECT_EQ(live_save_buffers(), before) << i;
  }
}

TEST_F(HelpViewerTest, TheMenuWindowIsNineteenRowsOf65Columns) {
  show_waiting(0, kMenuHelpViewer, {});
  EXPECT_EQ(windows[4].top_row, 3);
  EXPECT_EQ(windows[4].left_col, 7);
  EXPECT_EQ(windows[4].bottom_row, 23);
  EXPECT_EQ(windows[4].right_col, 73);
  EXPECT_EQ(trimmed(screen.text_at(4, 8, 65)), "help 2");
  EXPECT_EQ(trimmed(screen.text_at(22, 8, 65)), "help 20");
  // The cell at the window's own top left corner holds the single-line corner of the DOS character
  // set.
  EXPECT_EQ(screen.char_at(3, 7), 218);
}

// The table has pages 0 to 8, so page 12 has no lines. The viewer must still open its window,
// ignore Esc and wait for Space.
TEST_F(HelpViewerTest, APageOutsideTheTableShowsNothingAndWaitsForSpace) {
  make_question_window();
  show_waiting(12, kTestHelpViewer, {keys::kEsc});
  for (int r = 0; r < 20; ++r) {
    EXPECT_EQ(row(r), "") << r;
  }
  screen.key(keys::kSpace);
  // The first call ended by exception with the window still up, so this one runs over a shown
  // window and must close it.
  SHOW_HELP_PAGE(buffer, 12, kTestHelpViewer);
  EXPECT_EQ(windows[4].shown, 0);
}

TEST_F(HelpViewerTest, PageLinesPastTheBufferAreCutOff) {
  dir.write("long.hlp", help_text(page_table({45}, {99}), 49));
  HELP_FILE(buffer, "long.hlp");
  make_question_window();
  show_waiting(0, kTestHelpViewer, {});
  EXPECT_EQ(row(0), "help 45");
  EXPECT_EQ(row(4), "help 49");
  EXPECT_EQ(row(5), "");
}

// Both line numbers exist in the file, so only their order, 20 before 10, makes the page empty.
TEST_F(HelpViewerTest, APageEndingBeforeItStartsShowsNothing) {
  dir.write("back.hlp", help_text(page_table({20}, {10}), 49));
  HELP_FILE(buffer, "back.hlp");
  make_question_window();
  show_waiting(0, kTestHelpViewer, {});
  EXPECT_EQ(row(0), "");
}

TEST_F(HelpViewerTest, WriteHelpPageWritesIntoAnyWindow) {
  MAKE_WINDOW(3, "", 0, 0, 24, 79, 0);
  DISPLAY_WINDOW(3, 1);
  write_help_page(buffer, 1, 3);
  EXPECT_EQ(trimmed(screen.text_at(1, 1, 70)), "help 24");
  EXPECT_EQ(trimmed(screen.text_at(17, 1, 70)), "help 40");
}

}  // namespace
