/*
 * Runs the test chooser on folders built by the fixture and checks the list it draws, the mark,
 * and which folder the menu is started in. As with the menu tests, keys and the runner are set up
 * before the run, and the screen is read once the script is used up. There is no title screen, so
 * the first queued key goes straight to the list. The runner plays the part of the menu: it
 * returns a result and, in one test, changes a score file so that the list must be read again.
 */
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/golden_screen.h"
#include "tests/unit/pick/pick_test_fixture.h"

namespace {

using pick_test::PickTest;
using pick_test::screen_row;
using testing_support::screen_is;

// The result of a program that started and ended by itself. A failed start is built by hand in the
// last test, with an error in place of the exit status.
platform::ProgramResult ended(int status) {
  platform::ProgramResult result;
  result.started = true;
  result.exit_status = status;
  return result;
}

struct StatusCase {
  int status;
  const char* text;
  bool scored;
};

// The order matters: entry k becomes folder test(k+1), and so line k+1 of the expected screen.
const StatusCase kStatuses[] = {
    {STATUS_NONE, "No options in progress", false},
    {STATUS_TEST_IN_PROGRESS, "Test Mode in progress", false},
    {STATUS_TEST_COMPLETED, "Test Mode completed", true},
    {STATUS_TUTORIAL_IN_PROGRESS, "Tutorial Mode in progress", false},
    {STATUS_TUTORIAL_COMPLETED, "Tutorial Mode completed", true},
};

TEST_F(PickTest, ListsEachTestWithTheMenusStatusAndTheTotalOfAScoredOne) {
  int k = 0;
  for (const StatusCase& c : kStatuses) {
    // Each score file holds 20 + k right answers, scored or not. Tests 3 and 5 must show 22 and
    // 24, while the 20, 21 and 23 of the others must stay hidden because of their status.
    make_test("test" + std::to_string(k + 1), c.status, 20 + k);
    ++k;
  }
  run_until_waiting();
  // The statuses in the menu's words, a scored test's total beside it.
  EXPECT_TRUE(screen_is(screen, R"(
┌─────────────────────── ZEB READING : CHOOSE A TEST ─────────────────────────┐
│                                                                             │
│                                                                             │
│                                                                             │
│     [X]1.  TEST #1     No options in progress                               │
│                                                                             │
│     [ ]2.  TEST #2     Test Mode in progress                                │
│                                                                             │
│     [ ]3.  TEST #3     Test Mode completed           22 of 40 correct       │
│                                                                             │
│     [ ]4.  TEST #4     Tutorial Mode in progress                            │
│                                                                             │
│     [ ]5.  TEST #5     Tutorial Mode completed       24 of 40 correct       │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│ A test's number starts it, or move the X and press Enter.                   │
│                                                                             │
│                                                                             │
│ <ESC> EXIT :  <ENTER> START                                                 │
└─────────────────────────────────────────────────────────────────────────────┘
)",
                        R"(




       c                 cccccccccccccccccccccc

                         ccccccccccccccccccccc

                         ccccccccccccccccccc           cccccccccccccccc

                         ccccccccccccccccccccccccc

                         ccccccccccccccccccccccc       cccccccccccccccc












)"));
}

// The spoil function damages a complete test2; the text is what its line must then say in the
// state column. Lambdas without captures convert to the plain function pointer.
struct BrokenCase {
  const char* what;
  void (*spoil)(const testing_support::TempDir& dir);
  const char* text;
};

const BrokenCase kBroken[] = {
    {"a passage gone",
     [](const testing_support::TempDir& dir) {
       std::filesystem::remove(dir.path() + "/test2/zebr03.p1");
     },
     "Content missing: zebr03.p1"},
    {"the menu's help a folder",
     [](const testing_support::TempDir& dir) {
       // The name still exists afterwards, so a check for mere existence would not notice. The
       // file has to go first, as a folder cannot be made over it.
       std::filesystem::remove(dir.path() + "/test2/menu1.hlp");
       std::filesystem::create_directory(dir.path() + "/test2/menu1.hlp");
     },
     "Content missing: menu1.hlp"},
    {"no score file",
     [](const testing_support::TempDir& dir) {
       std::filesystem::remove(dir.path() + "/test2/sr_zeb.dat");
     },
     "No score file (sr_zeb.dat)"},
    {"an empty score file",
     [](const testing_support::TempDir& dir) {
       // The file stays but holds nothing, which must read differently from a score file that is
       // gone.
       dir.write("test2/sr_zeb.dat", "");
     },
     "Score file unreadable"},
    {"a folder for a score file",
     [](const testing_support::TempDir& dir) {
       std::filesystem::remove(dir.path() + "/test2/sr_zeb.dat");
       std::filesystem::create_directory(dir.path() + "/test2/sr_zeb.dat");
     },
     "Score file unreadable"},
    {"a scored test with an empty key file",
     [](const testing_support::TempDir& dir) {
       // Matters because test2 is completed: its total is counted against this key file.
       dir.write("test2/zr_zeb.dat", "");
     },
     "Content unreadable: zr_zeb.dat"},
    {"the folder gone",
     [](const testing_support::TempDir& dir) {
       std::filesystem::remove_all(dir.path() + "/test2");
     },
     "Test folder missing"},
    {"a file for a folder",
     [](const testing_support::TempDir& dir) {
       // The folder must be cleared away before a plain file can take its name.
       std::filesystem::remove_all(dir.path() + "/test2");
       dir.write("test2", "x");
     },
     "Test folder missing"},
};

// Test 2 broken between two good ones: shown as such, never started.
TEST_F(PickTest, BrokenTestFolderIsShownAndCannotBeStarted) {
  for (const BrokenCase& c : kBroken) {
    // The case before may have left a plain file named test2, or folders where files belong, and
    // make_test could not write over those. On the first round there is nothing to remove, which
    // is no error. The folders test1 and test3 can stay, since creating an existing folder does
    // nothing.
    std::filesystem::remove_all(dir.path() + "/test2");
    make_test("test1", STATUS_NONE);
    make_test("test2", STATUS_TEST_COMPLETED, 12);
    make_test("test3", STATUS_TEST_IN_PROGRESS);
    c.spoil(dir);
    screen.runner = [](const std::string&) { return ended(157); };
    screen.started.clear();
    screen.key('2').scan(keys::kDown).key(keys::kEnter);
    run_until_waiting();
    // Clears the window state for the next round's run. The drawn text stays in the backend, so
    // the checks below can still read it.
    reset_windows();
    std::string text = c.text;
    // Compares one character more than the text and wants a blank there, so a longer message with
    // the same beginning fails. "Content missing: zebr03.p1" has 26 characters, and 27 are
    // compared.
    EXPECT_EQ(screen.text_at(screen_row(1), 25, text.size() + 1), text + " ")
        << c.what;
    EXPECT_EQ(screen.attr_at(screen_row(1), 25), 12) << c.what;
    // The stars take columns 6 and 7, where a startable test has its opening bracket and mark.
    EXPECT_EQ(screen.text_at(screen_row(1), 5, 15), " ** 2.  TEST #2")
        << c.what;
    // The score file had 12 right answers under a completed status, but a broken test must show no
    // total.
    EXPECT_EQ(screen.row_text(screen_row(1)).find("of 40"), std::string::npos)
        << c.what;
    // "2" did nothing; Down went from test 1 straight to test 3.
    ASSERT_EQ(screen.started_in, std::vector<std::string>{"test3"}) << c.what;
    screen.started_in.clear();
  }
}

TEST_F(PickTest, DigitStartsTheMenuInTheTestsFolderAndTheListComesBack) {
  make_test("", STATUS_TEST_COMPLETED, 30);
  make_test("test2", STATUS_NONE);
  // Runs while the chooser waits for the menu to end. Test 2 had no options in progress before, so
  // the completed status and the total of 17 checked below can only come from reading the folder
  // again.
  screen.runner = [this](const std::string&) {
    // The menu's work: test 2 taken to its end.
    dir.write("test2/sr_zeb.dat",
              pick_test::score_file(STATUS_TEST_COMPLETED, 17));
    return ended(157);
  };
  screen.key('2');
  run_until_waiting();
  EXPECT_EQ(screen.started, std::vector<std::string>{"/opt/zeb/bin/menu"});
  // The program is the same menu for any test; the folder it is started in selects the test.
  EXPECT_EQ(screen.started_in, std::vector<std::string>{"test2"});
  EXPECT_EQ(state_at(1, 20), "Test Mode completed ");
  EXPECT_EQ(screen.text_at(screen_row(1), 55, 16), "17 of 40 correct");
  EXPECT_EQ(screen.text_at(screen_row(0), 55, 16), "30 of 40 correct");
  // The mark is back on the test that was played.
  EXPECT_EQ(marked(), 1);
}

TEST_F(PickTest, EnterStartsTheMarkedTestAndTheFlatTopIsTestOne) {
  make_test("", STATUS_NONE);
  make_test("test2", STATUS_NONE);
  screen.runner = [](const std::string&) { return ended(157); };
  // The mark is still on test 1 when the list comes back, so one Down is enough to reach test 2.
  screen.key(keys::kEnter).scan(keys::kDown).key(keys::kEnter);
  run_until_waiting();
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(screen.started_in, (std::vector<std::string>{"", "test2"}));
}

TEST_F(PickTest, MarkMovesAndWrapsOverTheStartableTests) {
  for (const char* folder : {"test1", "test2", "test3"}) {
    make_test(folder, STATUS_NONE);
  }
  struct Moves {
    std::vector<int> keys;
    int marked;
  };
  const int up = platform::scan_key(keys::kUp);
  const int down = platform::scan_key(keys::kDown);
  // With three tests, Up from the first wraps to index 2, and a Space from there wraps to 0,
  // moving like Down. F1 and "x" leave the mark alone.
  const Moves cases[] = {{{up}, 2},
                         {{up, keys::kSpace}, 0},
                         {{down}, 1},
                         {{down, down, down}, 0},
                         {{down, platform::scan_key(keys::kF1), 'x'}, 1}};
  // Each round is a new run, so the mark starts on the first test again.
  for (const Moves& c : cases) {
    for (int key : c.keys) {
      screen.key(key);
    }
    run_until_waiting();
    reset_windows();
    EXPECT_EQ(marked(), c.marked) << c.keys.size() << " keys";
  }
  EXPECT_TRUE(screen.started.empty());
}

TEST_F(PickTest, EscLeavesWithTheMenusNormalEnd) {
  make_test("", STATUS_TEST_IN_PROGRESS);
  screen.key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_TRUE(screen.started.empty());
  for (int row = 0; row < 25; ++row) {
    EXPECT_EQ(screen.row_text(row), std::string(80, ' ')) << row;
  }
}

TEST_F(PickTest, FolderWithoutTestsSaysSoAndOnlyEscLeaves) {
  // The "1" and Enter have no test to start and must be passed over for Esc to end the run
  // normally.
  screen.key('1').key(keys::kEnter).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_TRUE(screen.started.empty());
  screen.key('1');
  run_until_waiting();
  // Row 4 is where the first test would be listed.
  EXPECT_EQ(screen.find_row("No tests in this folder."), 4);
}

TEST_F(PickTest, MenuThatCannotStartEndsTheChooserWithItsError) {
  make_test("", STATUS_NONE);
  screen.runner = [](const std::string&) {
    platform::ProgramResult result;
    // With an error set and no start reported, the chooser must end itself and print the system's
    // text for ENOENT instead of going back to the list.
    result.error = ENOENT;
    return result;
  };
  screen.key('1');
  EXPECT_EQ(run(), EXIT_FATAL);
  EXPECT_NE(screen.out.find("No such file or directory\n"), std::string::npos);
}

}  // namespace
