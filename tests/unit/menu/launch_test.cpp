/*
 * Checks how the menu turns a chosen option into a program path, starts it, and reacts to the way
 * it ended. Each test first queues keys and sets a runner, a function that takes the child's place
 * and returns a made-up result, and only then runs the menu. The checks afterwards read the fake
 * screen, the printed output and the list of started paths. A start that fails ends the menu with
 * EXIT_FATAL, while a child that ran leads back to the menu, in some cases after a key.
 */
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "menu/launch.h"
#include "tests/unit/menu/menu_test_fixture.h"

namespace {

using menu_test::MenuTest;

// A child that ran and exited by itself; signal keeps its default, which tells it apart from
// by_signal.
platform::ProgramResult ended(int status) {
  platform::ProgramResult result;
  result.started = true;
  result.exit_status = status;
  return result;
}

struct PathCase {
  const char* dir;
  int option;
  const char* path;  // "" when nothing may be started
};

// Names the case in failure messages.
std::ostream& operator<<(std::ostream& out, const PathCase& c) {
  return out << c.dir << " " << c.option;
}

// Each row sets the menu's own folder and asks for one option's path, without running the menu.
class ProgramPaths : public MenuTest,
                     public ::testing::WithParamInterface<PathCase> {};

TEST_P(ProgramPaths, NameWithoutExeInTheMenusFolder) {
  screen.dir = GetParam().dir;
  EXPECT_EQ(menu::program_path(GetParam().option), GetParam().path);
}

// The first six rows walk through options 0 to 5 in one folder. The rest vary the folder: a
// trailing slash is not doubled, so "/usr/bin/" gives "/usr/bin/zr_set" and "/" gives "/zeb_r",
// and a folder that doesn't begin with a slash gives no path.
INSTANTIATE_TEST_SUITE_P(
    Menu,
    ProgramPaths,
    ::testing::Values(PathCase{"/opt/zeb/bin", 0, "/opt/zeb/bin/intro"},
                      PathCase{"/opt/zeb/bin", 1, "/opt/zeb/bin/zeb_r"},
                      PathCase{"/opt/zeb/bin", 2, "/opt/zeb/bin/zeb_rx"},
                      PathCase{"/opt/zeb/bin", 3, "/opt/zeb/bin/zeb_rt"},
                      PathCase{"/opt/zeb/bin", 4, "/opt/zeb/bin/zeb_rs"},
                      PathCase{"/opt/zeb/bin", 5, "/opt/zeb/bin/zr_set"},
                      PathCase{"/usr/bin/", 5, "/usr/bin/zr_set"},
                      PathCase{"/", 1, "/zeb_r"},
                      PathCase{".", 1, ""},
                      PathCase{"bin", 1, ""},
                      PathCase{"", 1, ""}));

// Every copy ends in a newline, the last one too: a line "x" taken twice is "x\nx\n".
std::string listing(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += line + "\n";
  }
  return text;
}

TEST_F(MenuTest, ProgramNotStartedListsTheErrorAndEnds) {
  screen.runner = [](const std::string&) {
    platform::ProgramResult result;
    // The error number set here is what the listing has to spell out, so the expected text comes
    // from strerror for the same number.
    result.error = EACCES;
    return result;
  };
  past_title();
  screen.key('b');
  EXPECT_EQ(run(), EXIT_FATAL);
  EXPECT_EQ(screen.out, listing(std::strerror(EACCES), 25));
  EXPECT_TRUE(screen.left_screen);
  // The error text goes to the output and not to the screen cells, which are all blank by then.
  for (int row = 0; row < 25; ++row) {
    EXPECT_EQ(screen.row_text(row), std::string(80, ' ')) << row;
  }
}

TEST_F(MenuTest, MissingProgramListsNoSuchFile) {
  // The memory backend starts nothing without a runner: ENOENT.
  past_title();
  screen.key('a');
  EXPECT_EQ(run(), EXIT_FATAL);
  // The path is recorded although nothing could be started, so this list holds attempts and not
  // successes.
  EXPECT_EQ(screen.started, std::vector<std::string>{"/opt/zeb/bin/intro"});
  EXPECT_EQ(screen.out, listing("No such file or directory", 25));
}

TEST_F(MenuTest, UnknownOwnFolderStartsNothing) {
  screen.dir = ".";
  // This runner would report a normal end. The fatal exit therefore shows that it was not reached:
  // a folder of "." gives an empty path, and the menu stops before any start.
  screen.runner = [](const std::string&) { return ended(157); };
  past_title();
  screen.key('f');
  EXPECT_EQ(run(), EXIT_FATAL);
  EXPECT_TRUE(screen.started.empty());
  EXPECT_EQ(screen.out, listing("No such file or directory", 25));
}

TEST_F(MenuTest, ChildStartsOnABlankScreenAndTheMenuHoldsNoWindow) {
  std::vector<std::string> seen;
  // Starts at -1 so that the check for 0 fails if the runner was never called.
  int buffers = -1;
  // Runs at the moment the child would, so it captures the screen and the buffer count as the
  // child finds them. After the run the menu is drawn again and both have changed.
  screen.runner = [&](const std::string&) {
    for (int row = 0; row < 25; ++row) {
      seen.push_back(screen.row_text(row));
    }
    buffers = live_save_buffers();
    return ended(157);
  };
  past_title();
  screen.key('d');
  run_until_waiting();
  // Exactly 25 rows means the child ran once. It must be an ASSERT, because the loop below indexes
  // seen by row.
  ASSERT_EQ(seen.size(), 25u);
  for (int row = 0; row < 25; ++row) {
    EXPECT_EQ(seen[row], std::string(80, ' ')) << row;
  }
  EXPECT_EQ(buffers, 0);
}

TEST_F(MenuTest, MenuShowsWhatTheChildLeftInTheScoreFile) {
  screen.runner = [&](const std::string&) {
    // The file changes while the menu is running, so the new name and status can only appear if
    // the menu reads it again after the child.
    dir.write(kScoreFileName, menu_test::score_file("Rosa Diaz", 4));
    return ended(157);
  };
  past_title();
  screen.key('b');
  run_until_waiting();
  // Nine letters and one blank: the extra cell shows that nothing of a longer text is left behind
  // the name.
  EXPECT_EQ(screen.text_at(4, 10, 10), "Rosa Diaz ");
  EXPECT_EQ(screen.text_at(2, 10, 20), "Test Mode completed ");
  // Option 2 is C, which is open at status 4 and shows brackets in place of asterisks.
  EXPECT_EQ(screen.text_at(menu_test::screen_row(2), 24, 3), "[ ]");
  EXPECT_EQ(marked_option(), 0);  // the selection starts on A again
}

// One way for a child to end, and whether the menu returns at once or waits.
struct EndCase {
  const char* what;
  platform::ProgramResult result;
  bool waits;        // the listing stays until a key
  const char* line;  // the top line while it waits, "" for none
};

// Names the case in failure messages.
std::ostream& operator<<(std::ostream& out, const EndCase& c) {
  return out << c.what;
}

platform::ProgramResult by_signal(int number) {
  platform::ProgramResult result;
  result.started = true;
  result.signal = number;
  return result;
}

class ChildEnds : public MenuTest,
                  public ::testing::WithParamInterface<EndCase> {};

TEST_P(ChildEnds, FatalOrSignalWaitsForAKey) {
  const EndCase& c = GetParam();
  platform::ProgramResult result = c.result;
  screen.runner = [result](const std::string&) { return result; };
  past_title();
  screen.key('b');
  run_until_waiting();
  // Menu and waiting listing exclude each other, so one flag covers both outcomes.
  EXPECT_EQ(menu_shown(), !c.waits) << c.what;
  if (c.waits) {
    const std::string line = c.line;
    // The line is padded to the full 80 columns; for the "FATAL" row it is empty, so the whole top
    // row must be blank.
    EXPECT_EQ(screen.row_text(0), line + std::string(80 - line.size(), ' '))
        << c.what;
    EXPECT_EQ(screen.attr_at(0, 0), 7) << c.what;
    for (int row = 1; row < 25; ++row) {
      EXPECT_EQ(screen.row_text(row), std::string(80, ' ')) << c.what;
    }
    // The same run once more with one key after the child: it brings the
    // menu back and is not taken as a choice.
    past_title();
    // The first b starts the child and the second ends the wait. Two starts in total are one for
    // each run; a third would mean that the waking key was taken as a choice.
    screen.key('b').key('b');
    run_until_waiting();
    EXPECT_TRUE(menu_shown()) << c.what;
    EXPECT_EQ(screen.started.size(), 2u) << c.what;
  }
}

// Statuses 157, 0 and 179 return straight to the menu. Status 99 waits without a line of the
// menu's own, and a signal waits with a line that names program and signal.
INSTANTIATE_TEST_SUITE_P(
    Menu,
    ChildEnds,
    ::testing::Values(
        EndCase{"normal end", ended(157), false, ""},
        EndCase{"status 0", ended(0), false, ""},
        EndCase{"entry Esc", ended(179), false, ""},
        EndCase{"FATAL", ended(99), true, ""},
        EndCase{"hang-up", by_signal(SIGHUP), true,
                "zeb_r ended unexpectedly (Hangup). Press a key."},
        EndCase{"segfault", by_signal(SIGSEGV), true,
                "zeb_r ended unexpectedly (Segmentation fault). Press a key."},
        EndCase{"abort", by_signal(SIGABRT), true,
                "zeb_r ended unexpectedly (Aborted). Press a key."}));

// The line names the program of the option that was chosen.
TEST_F(MenuTest, CrashLineNamesTheProgram) {
  screen.runner = [](const std::string&) { return by_signal(SIGKILL); };
  // Option E is open at status 4 but not at 0 or 1, so without this the key would not start
  // zeb_rs.
  write_status(4);
  past_title();
  screen.key('e');
  run_until_waiting();
  const std::string line = "zeb_rs ended unexpectedly (Killed). Press a key.";
  EXPECT_EQ(screen.text_at(0, 0, 80),
            line + std::string(80 - line.size(), ' '));
}

TEST_F(MenuTest, ManyChildrenLeaveNoWindowsBehind) {
  // 157 returns without waiting for a key, so each of the 50 keys is a new choice and starts one
  // child.
  screen.runner = [](const std::string&) { return ended(157); };
  past_title();
  for (int i = 0; i < 50; ++i) {
    screen.key('a');
  }
  run_until_waiting();
  EXPECT_EQ(screen.started.size(), 50u);
  // The one buffer is that of the menu now on screen; while a child runs the count is 0. A buffer
  // leaked on each round would add up to about 50 here.
  EXPECT_EQ(live_save_buffers(), 1);
}

}  // namespace
