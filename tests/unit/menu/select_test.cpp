/*
 * Drives the menu with scripted keys and checks the screen and the list of started programs. A
 * test queues its keys first, the title screen's Space in front, then runs the menu until the
 * script is used up, and the checks read the screen as it stood at that moment. Two tables of
 * cases cover moving the mark and starting programs at different score file statuses; single tests
 * cover the help page, save buffers and Esc.
 */
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/menu/menu_test_fixture.h"

namespace {

using menu_test::MenuTest;
using menu_test::screen_row;

const int kUp = platform::scan_key(keys::kUp);
const int kDown = platform::scan_key(keys::kDown);
const int kF1 = platform::scan_key(keys::kF1);

// The keys follow the title screen's Space, and the status decides which options the mark can stop
// on.
struct MoveCase {
  const char* what;
  int status;
  std::vector<int> keys;
  int marked;  // option index holding the X afterwards
};

// Names the case in failure messages.
std::ostream& operator<<(std::ostream& out, const MoveCase& c) {
  return out << c.what;
}

class MarkMoves : public MenuTest,
                  public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MarkMoves, KeysMoveTheMarkOverAvailableOptions) {
  const MoveCase& c = GetParam();
  write_status(c.status);
  past_title();
  for (int key : c.keys) {
    screen.key(key);
  }
  run_until_waiting();
  EXPECT_EQ(marked_option(), c.marked) << c.what;
  EXPECT_EQ(screen.attr_at(screen_row(c.marked), menu_test::kMarkCol), 3)
      << c.what;
  EXPECT_TRUE(screen.started.empty()) << c.what;
}

// At status 1 the mark stops on 0, 1 and 5, so Up goes from 0 to 5 and a second Up to 1. At status
// 0 it stops on 0, 1, 3 and 5, so four Spaces come back to 0. In the last case two Downs reach 3,
// and the Space after F1 closes the help page instead of moving on to 5.
INSTANTIATE_TEST_SUITE_P(
    Menu,
    MarkMoves,
    ::testing::Values(
        MoveCase{"starts on A", 1, {}, 0},
        MoveCase{"Down to B", 1, {kDown}, 1},
        MoveCase{"Down Down to F", 1, {kDown, kDown}, 5},
        MoveCase{"Down wraps to A", 1, {kDown, kDown, kDown}, 0},
        MoveCase{"Up wraps to F", 1, {kUp}, 5},
        MoveCase{"Up Up to B", 1, {kUp, kUp}, 1},
        MoveCase{"Space moves like Down", 1, {keys::kSpace, keys::kSpace}, 5},
        MoveCase{"Space wraps", 0, std::vector<int>(4, keys::kSpace), 0},
        MoveCase{"status 4 skips B and D", 4, {kDown, kDown}, 4},
        MoveCase{"unknown status has A and F", 3, {kDown}, 5},
        MoveCase{"other keys leave it",
                 0,
                 {kDown, 'x', '1', platform::scan_key(keys::kPgDn),
                  platform::scan_key(keys::kLeft)},
                 1},
        MoveCase{"unavailable letters are ignored", 4, {'b', 'D', 'B'}, 0},
        MoveCase{"F1 and Space keep the mark",
                 0,
                 {kDown, kDown, kF1, keys::kSpace},
                 3}));

// The program is a bare name; the test puts the fixture's /opt/zeb/bin/ in front of it.
struct ChoiceCase {
  const char* what;
  int status;
  std::vector<int> keys;
  const char* program;
};

// Names the case in failure messages.
std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) {
  return out << c.what;
}

class Choices : public MenuTest,
                public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choices, StartTheOptionsProgram) {
  const ChoiceCase& c = GetParam();
  write_status(c.status);
  past_title();
  for (int key : c.keys) {
    screen.key(key);
  }
  // Stands in for the started program and must be set before the run. It reports a normal start
  // and end, after which the menu has to show again.
  screen.runner = [](const std::string&) {
    platform::ProgramResult result;
    result.started = true;
    result.exit_status = 157;
    return result;
  };
  run_until_waiting();
  // Stops the test on a wrong count, since the next check indexes the list. It also proves that
  // ignored letters started nothing: "b" then "E" at status 4 gives one start.
  ASSERT_EQ(screen.started.size(), 1u) << c.what;
  EXPECT_EQ(screen.started[0], std::string("/opt/zeb/bin/") + c.program)
      << c.what;
  EXPECT_TRUE(menu_shown()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Menu,
    Choices,
    ::testing::Values(
        ChoiceCase{"a", 0, {'a'}, "intro"},
        ChoiceCase{"B", 0, {'B'}, "zeb_r"},
        ChoiceCase{"d", 0, {'d'}, "zeb_rt"},
        ChoiceCase{"F", 0, {'F'}, "zr_set"},
        ChoiceCase{"c at status 4", 4, {'c'}, "zeb_rx"},
        ChoiceCase{"C at status 8", 8, {'C'}, "zeb_rx"},
        ChoiceCase{"e at status 4", 4, {'e'}, "zeb_rs"},
        ChoiceCase{"b ignored at status 4, then E", 4, {'b', 'E'}, "zeb_rs"},
        ChoiceCase{"Enter on A", 0, {keys::kEnter}, "intro"},
        ChoiceCase{"Down Enter at status 1", 1, {kDown, keys::kEnter}, "zeb_r"},
        ChoiceCase{"Up Enter at status 5", 5, {kUp, keys::kEnter}, "zr_set"},
        ChoiceCase{"Down Down Down Enter at status 5",
                   5,
                   {kDown, kDown, kDown, keys::kEnter},
                   "intro"},
        ChoiceCase{"f at unknown status", 6, {'f'}, "zr_set"}));

TEST_F(MenuTest, F1ShowsTheHelpPageUntilSpace) {
  past_title();
  // An Esc that got through to the menu would end the program, and run_until_waiting would then
  // fail because the script had not run out.
  screen.key(kDown).key(kF1).key(keys::kEsc).key(keys::kEnter).key('q');
  run_until_waiting();
  // Esc, Enter and letters do not close the help page.
  EXPECT_EQ(screen.find_row("ZEB READING MENU  -  HELP"), 4);
  EXPECT_EQ(screen.char_at(3, 7), 218);
  EXPECT_EQ(screen.char_at(23, 73), 217);
  EXPECT_EQ(marked_option(), -1);
  EXPECT_TRUE(screen.started.empty());
}

// Runs the menu twice with the mark moved to B, the second time with a visit to help, and compares
// the text of all 25 rows.
TEST_F(MenuTest, SpaceClosesHelpAndTheMenuIsBackAsItWas) {
  past_title();
  screen.key(kDown);
  run_until_waiting();
  std::vector<std::string> before;
  for (int row = 0; row < 25; ++row) {
    before.push_back(screen.row_text(row));
  }
  // The same run again, with the help page shown and closed at the end.
  past_title();
  screen.key(kDown).key(kF1).key(keys::kSpace);
  run_until_waiting();
  for (int row = 0; row < 25; ++row) {
    EXPECT_EQ(screen.row_text(row), before[row]) << row;
  }
}

TEST_F(MenuTest, HelpAHundredTimesUsesNoMoreMemory) {
  past_title();
  run_until_waiting();
  int buffers = live_save_buffers();
  EXPECT_EQ(buffers, 1);  // the menu window
  past_title();
  for (int i = 0; i < 100; ++i) {
    screen.key(kF1).key(keys::kSpace);
  }
  run_until_waiting();
  // Shows that all 200 help keys were read, so the buffers are counted after the hundredth close.
  EXPECT_EQ(screen.script_left(), 0u);
  EXPECT_EQ(live_save_buffers(), buffers);
  EXPECT_EQ(marked_option(), 0);
}

TEST_F(MenuTest, EscClearsTheScreenAndEndsNormally) {
  past_title();
  screen.key(kDown).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  for (int row = 0; row < 25; ++row) {
    EXPECT_EQ(screen.row_text(row), std::string(80, ' ')) << row;
  }
  // Has to be checked here, because TearDown resets the windows itself.
  EXPECT_EQ(live_save_buffers(), 0);
  EXPECT_TRUE(screen.started.empty());
}

}  // namespace
