/*
 * Runs the introduction's page reader on an in-memory screen and checks what it shows, how keys
 * turn its pages, how it ends and how its page table is counted. The fixture puts a small help
 * file in place, a test queues its keys on the screen object, and only then starts the run, which
 * takes the keys in order. A run that is never told to leave stops with ScriptEnded when the keys
 * are used up, its window still standing for the test to read. A run that ends by itself gives
 * back an exit code instead. The last suite pages through the shipped help file.
 */
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "intro/intro.h"
#include "platform/memory_backend.h"
#include "tests/support/golden_screen.h"
#include "tests/support/temp_dir.h"
#include "windows/windows.h"

namespace {

using testing_support::screen_is;
using testing_support::TempDir;

// These two keys reach the program as scan codes, while Space, Enter and Esc go into the script as
// they are.
const int kPgUp = platform::scan_key(keys::kPgUp);
const int kPgDn = platform::scan_key(keys::kPgDn);

// Three pages of two lines each, the middle one with a colour mark.
const std::string kThreePages =
    "  2  4  6  0  0  0  0  0  0  3  5  7  0  0  0  0  0  0\r\n"
    "PAGE ONE\r\n"
    "first page text\r\n"
    "PAGE TWO\r\n"
    "second {page} text\r\n"
    "PAGE THREE\r\n"
    "third page text\r\n";

// Base of most suites here. gtest builds a new object for each test, so screen and folder start
// fresh every time; a test that needs other pages writes the file again before it starts the run.
class Intro : public ::testing::Test {
 protected:
  void SetUp() override { dir.write(intro::kIntroFile, kThreePages); }
  // A run cut short by ScriptEnded leaves its window open, and that window state is not part of
  // the fixture. It is cleared here, while screen still exists, so that the next test does not
  // inherit it.
  void TearDown() override { reset_windows(); }
  int run() { return platform::run_to_exit(intro::run); }
  // For scripts without Esc. The check fails if the run comes to an end of its own, so passing
  // also means that the program was still asking for a key after the last one queued.
  void run_until_waiting() {
    EXPECT_THROW(intro::run(), platform::ScriptEnded);
  }
  // The page whose heading stands in the window's first row, 0 if none.
  int page_shown() const {
    // Padded to ten characters because ten cells are read back; an unpadded "PAGE ONE" would never
    // match.
    const char* headings[] = {"PAGE ONE  ", "PAGE TWO  ", "PAGE THREE"};
    for (int page = 0; page < 3; ++page) {
      if (screen.text_at(1, 1, 10) == headings[page]) {
        return page + 1;
      }
    }
    return 0;
  }

  platform::MemoryBackend screen;
  TempDir dir;
};

TEST_F(Intro, ShowsTheFirstPageInTheFullScreenWindow) {
  run_until_waiting();
  EXPECT_EQ(page_shown(), 1);
  // The second picture marks reverse video with #. It is blank here because page one has no colour
  // mark.
  EXPECT_TRUE(screen_is(screen, R"(
┌─────────────────────── ZEB READING - [Introduction] ────────────────────────┐
│PAGE ONE                                                                     │
│first page text                                                              │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│ <ESC> EXIT :  <PgUp> PREVIOUS PAGE :  <SPACE BAR> or <PgDn> NEXT PAGE       │
└─────────────────────────────────────────────────────────────────────────────┘
)",
                        R"(

























)"));
  EXPECT_EQ(screen.cursor_start, 0);
}

TEST_F(Intro, LastPageKeyLineHasNoNextPage) {
  screen.key(kPgDn).key(kPgDn);
  run_until_waiting();
  ASSERT_EQ(page_shown(), 3);
  // The text before the separator is 35 cells long, so cells 36 to 38 are the ones that would hold
  // " : " if a next page were offered. They must be blank on the last page.
  EXPECT_EQ(screen.text_at(23, 1, 38),
            " <ESC> EXIT :  <PgUp> PREVIOUS PAGE   ");
  // Back on a middle page the next keys are there again.
  screen.key(kPgDn).key(kPgDn).key(kPgUp);
  // The first run used up its keys, so this one reads just the three new ones: from page 1 to 2,
  // to 3 and back to 2. It also draws over the window that the first run left open.
  run_until_waiting();
  ASSERT_EQ(page_shown(), 2);
  EXPECT_EQ(screen.text_at(23, 36, 4), " :  ");
}

// The mark stands after "second ", seven characters from the border in column 0, so the reversed
// cells are columns 8 to 11: four of them, because the braces take no room on the screen.
TEST_F(Intro, PageTextKeepsItsColourMarks) {
  screen.key(keys::kSpace);
  run_until_waiting();
  // "{page}" in reverse video, its braces gone.
  EXPECT_TRUE(screen_is(screen, R"(
┌─────────────────────── ZEB READING - [Introduction] ────────────────────────┐
│PAGE TWO                                                                     │
│second page text                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│ <ESC> EXIT :  <PgUp> PREVIOUS PAGE :  <SPACE BAR> or <PgDn> NEXT PAGE       │
└─────────────────────────────────────────────────────────────────────────────┘
)",
                        R"(


        ####






















)"));
}

// Keys for one run from the first page, and the page, counted from 1, that must stand there once
// they are used up.
struct PagingCase {
  const char* what;
  std::vector<int> keys;
  int page;
};

// Names the case in failure messages.
std::ostream& operator<<(std::ostream& out, const PagingCase& c) {
  return out << c.what;
}

class Paging : public Intro,
               public ::testing::WithParamInterface<PagingCase> {};

TEST_P(Paging, KeysTurnThePages) {
  for (int key : GetParam().keys) {
    screen.key(key);
  }
  run_until_waiting();
  EXPECT_EQ(page_shown(), GetParam().page) << GetParam().what;
  // One buffer belongs to the one open window. A higher count would mean that turning a page opens
  // another window or leaves a buffer behind.
  EXPECT_EQ(live_save_buffers(), 1) << GetParam().what;
}

// Keys beyond either end are dropped, not stored up. In "back from the last page" the third PgDn
// leaves page 3 in place, so a single PgUp already leads to page 2.
INSTANTIATE_TEST_SUITE_P(
    Intro,
    Paging,
    ::testing::Values(
        PagingCase{"Space", {keys::kSpace}, 2},
        PagingCase{"PgDn", {kPgDn}, 2},
        PagingCase{"Space PgDn", {keys::kSpace, kPgDn}, 3},
        PagingCase{"last page stays", {kPgDn, kPgDn, kPgDn, keys::kSpace}, 3},
        PagingCase{"PgUp back", {kPgDn, kPgDn, kPgUp}, 2},
        PagingCase{"PgUp on the first page stays", {kPgUp, kPgUp}, 1},
        PagingCase{"back from the last page", {kPgDn, kPgDn, kPgDn, kPgUp}, 2},
        PagingCase{"other keys do nothing",
                   {keys::kEnter, 'n', platform::scan_key(keys::kDown),
                    platform::scan_key(keys::kF1)},
                   1}));

TEST_F(Intro, TurningBackShowsNoLeftoversOfALongerPage) {
  dir.write(intro::kIntroFile,
            "  2  5  0  0  0  0  0  0  0  4  5  0  0  0  0  0  0  0\r\n"
            "LONG PAGE\r\n"
            "line two\r\n"
            "line three\r\n"
            "SHORT PAGE\r\n");
  screen.key(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(screen.text_at(1, 1, 10), "SHORT PAGE");
  // Row 2 held "line two" before the turn. The 77 cells between the borders must be blank, which
  // fails if a page is drawn over the old one without clearing the rows below it.
  EXPECT_EQ(screen.row_text(2).substr(1, 77), std::string(77, ' '));
}

// The keys pressed before Esc; an empty list means that Esc comes on the first page.
struct EscCase {
  const char* what;
  std::vector<int> keys;
};

// Names the case in failure messages.
std::ostream& operator<<(std::ostream& out, const EscCase& c) {
  return out << c.what;
}

class Leaving : public Intro, public ::testing::WithParamInterface<EscCase> {};

TEST_P(Leaving, EscEndsNormallyOnAnyPage) {
  for (int key : GetParam().keys) {
    screen.key(key);
  }
  screen.key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL) << GetParam().what;
  // The window's top border stood in row 0. A blank row there and no live save buffer show that
  // leaving took the window down and released what it had saved.
  EXPECT_EQ(screen.row_text(0), std::string(80, ' ')) << GetParam().what;
  EXPECT_EQ(live_save_buffers(), 0) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Intro,
                         Leaving,
                         ::testing::Values(EscCase{"first page", {}},
                                           EscCase{"middle page", {kPgDn}},
                                           EscCase{"last page",
                                                   {kPgDn, kPgDn}}));

TEST_F(Intro, MissingFileIsFatal) {
  // SetUp has already written the file, so it must go before the run starts.
  std::remove(intro::kIntroFile);
  EXPECT_EQ(run(), EXIT_FATAL);
  // Compares the first output line with its line end and ignores what follows. Without any line
  // end, find gives npos, npos + 1 wraps to 0, and the empty string fails the comparison.
  EXPECT_EQ(screen.out.substr(0, screen.out.find('\n') + 1),
            "ERROR : can't open file HELP_FILE\n");
}

TEST_F(Intro, WrongVideoModeIsFatal) {
  // Set before the run; the help file is in place, so the mode is the one thing that differs from
  // a normal start.
  screen.mode = 0;
  EXPECT_EQ(run(), EXIT_FATAL);
}

struct CountCase {
  const char* table;
  int pages;
};

// Names the case in failure messages.
std::ostream& operator<<(std::ostream& out, const CountCase& c) {
  return out << c.table;
}

class PageCount : public Intro,
                  public ::testing::WithParamInterface<CountCase> {};

TEST_P(PageCount, PagesUpToTheFirstUnsetOne) {
  dir.write(intro::kIntroFile, std::string(GetParam().table) + "\r\nx\r\n");
  HelpBuffer pages(kMenuHelpLines);
  HELP_FILE(pages, intro::kIntroFile);
  EXPECT_EQ(intro::page_count(pages), GetParam().pages) << GetParam().table;
}

// A zero ends the count even if later entries are set: 2 3 0 5 gives 2, not 3. The last table has
// no zero among its nine first lines, so the count has to stop at nine by itself. There the 10
// fills its three-character field with one leading space.
INSTANTIATE_TEST_SUITE_P(
    Intro,
    PageCount,
    ::testing::Values(
        CountCase{"  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0", 0},
        CountCase{"  2  0  0  0  0  0  0  0  0  2  0  0  0  0  0  0  0  0", 1},
        CountCase{"  2  3  0  5  0  0  0  0  0  2  3  0  5  0  0  0  0  0", 2},
        CountCase{"  2  3  4  5  6  7  8  9 10  2  3  4  5  6  7  8  9 10",
                  9}));

TEST_F(Intro, EmptyPageTableShowsTheKeysAndWaits) {
  dir.write(intro::kIntroFile,
            "  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0\r\n");
  // With no page to turn to, both keys must be taken without effect and the run must wait again,
  // the key line shown and the first text row blank.
  screen.key(keys::kSpace).key(kPgDn);
  run_until_waiting();
  EXPECT_EQ(screen.text_at(23, 1, 6), " <ESC>");
  EXPECT_EQ(screen.row_text(1).substr(1, 77), std::string(77, ' '));
}

// The shipped pages: each is shown whole, its last line above the key line.
class ShippedPages : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { reset_windows(); }
  platform::MemoryBackend screen;
  TempDir dir;
};

TEST_P(ShippedPages, FitTheWindow) {
  // This fixture does not derive from Intro, whose SetUp would put the three small pages in place.
  // The shipped file is copied before both the direct read here and the run below.
  dir.copy_data(intro::kIntroFile);
  HelpBuffer pages(kMenuHelpLines);
  HELP_FILE(pages, intro::kIntroFile);
  ASSERT_EQ(intro::page_count(pages), 5);
  int page = GetParam();
  for (int i = 0; i < page; ++i) {
    screen.key(kPgDn);
  }
  EXPECT_THROW(intro::run(), platform::ScriptEnded);
  int lines = help_page_last(pages, page) - help_page_first(pages, page) + 1;
  EXPECT_GT(lines, 0);
  EXPECT_LE(lines, 22);  // inner rows 0 to 21, the key line on row 22
  std::string heading = "Page " + std::to_string(page + 1) + " of 5";
  // The heading is the page's last line. Text starts in screen row 1 below the border, so the last
  // of n lines stands in row n: a full page of 22 lines ends in row 22, right above the key line
  // in row 23.
  EXPECT_EQ(screen.find_row(heading), lines) << page;
  for (int i = 0; i < lines; ++i) {
    std::string line = pages.line(help_page_first(pages, page) + i);
    EXPECT_LE(line.size(), 78u) << "page " << page << " line " << i;
  }
}

// Range leaves out its end, so the pages are 0 to 4. If the number of shipped pages changes, this
// range, the expected page count and the "of 5" in the heading must change together.
INSTANTIATE_TEST_SUITE_P(AllPages, ShippedPages, ::testing::Range(0, 5));

}  // namespace
