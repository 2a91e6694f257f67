// The Clear Score File program on a real pseudo-terminal: what the student
// sees, the file it writes, and the terminal it leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"
#include "tests/e2e/scenario.h"
#include "tests/e2e/slow_calls.h"
#include "tests/support/temp_dir.h"

namespace {

using e2e::Key;
using e2e::Pty;
using testing_support::TempDir;

// The last line is forty digits, ten 3s and thirty 0s, with no line end. Its name, times and
// digits differ from what a clear writes, so an untouched file cannot pass for a cleared one.
const std::string kOld = "Old Name\r\n0754\r\n0754\r\n1\r\n99\r\n" +
                         std::string(10, '3') + std::string(30, '0');

// Gives each test its own folder with an old score file in it. Tests start the program with
// in_dir(), which makes that folder the working directory, and then compare sr_zeb.dat with kOld
// or with the cleared content.
class ZrSetOnTerminal : public ::testing::Test {
 protected:
  void SetUp() override { dir.write("sr_zeb.dat", kOld); }
  std::string program() const { return e2e::bin_dir() + "/zr_set"; }
  e2e::PtyOptions in_dir() const {
    e2e::PtyOptions options;
    options.cwd = dir.path();
    return options;
  }
  TempDir dir;
};

// Follows the plain path: y, a name, Enter. The cleared file has the new name, 2100 twice, a 0 and
// forty zeros, and the terminal settings must equal those from before the start.
TEST_F(ZrSetOnTerminal, FromStartToTheWrittenFile) {
  Pty pty({program()}, in_dir());
  const e2e::Scenario steps = {
      // Cyan text (PC colour 3) in a single frame.
      {.what = "the question",
       .shows = {{"Clear score file : No[X]  or  Yes[ ]"},
                 {.text = " ZEB READING - [Clear Score File] ",
                  .row = 0,
                  .col = 22},
                 {"This function allows the user", 6},
                 {.text = "This function allows the user",
                  .row = 6,
                  .col = 9,
                  .fg = 6},
                 {.text = "\u250C", .row = 0, .col = 0},
                 {.text = "X", .row = 22, .col = 24, .fg = 6}}},
      {.what = "the name entry",
       .keys = {"y"},
       .shows = {{"Enter Student Name:"}}},
      // The name is not coloured by its @.
      {.what = "the name",
       .keys = {"Kim@Home"},
       .shows = {{"Kim@Home"},
                 {.text = "Kim@Home", .row = 22, .col = 38, .fg = 7}}}};
  // An assertion, not an expectation: the Enter below makes sense only once the name entry has
  // been reached.
  ASSERT_TRUE(e2e::play(pty, steps));
  pty.press(Key::kEnter);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  EXPECT_EQ(dir.read("sr_zeb.dat"),
            "Kim@Home\r\n2100\r\n2100\r\n0\r\n99\r\n" + std::string(40, '0'));
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

// Reaches the name entry by the other route, moving the mark to Yes with the left arrow, and never
// presses Enter after the name.
TEST_F(ZrSetOnTerminal, TwentyTwoCharactersEndTheEntryWithoutEnter) {
  Pty pty({program()}, in_dir());
  const e2e::Scenario steps = {
      {.what = "the question", .shows = {{"No[X]"}}},
      {.what = "the mark on Yes", .keys = {Key::kLeft}, .shows = {{"Yes[X]"}}},
      {.what = "the name entry",
       .keys = {Key::kEnter},
       .shows = {{"Enter Student Name:"}}}};
  ASSERT_TRUE(e2e::play(pty, steps));
  // Backspace takes the J away and leaves 9 letters; of the 14 that follow, the first 13 (J to V)
  // make 22 and end the entry. The W is one too many and must not be in the file.
  pty.type("ABCDEFGHIJ");
  pty.press(Key::kBackspace);
  pty.type("JKLMNOPQRSTUVW");
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  EXPECT_EQ(dir.read("sr_zeb.dat"),
            "ABCDEFGHIJKLMNOPQRSTUV\r\n2100\r\n2100\r\n0\r\n99\r\n" +
                std::string(40, '0'));
}

// Control keys are deleting keys in the name, as every other key there.
TEST_F(ZrSetOnTerminal, ControlKeysDeleteInTheName) {
  // Traced through the keys: Kimx, the tab removes x, z is added, byte 1 removes z, and o makes
  // Kimo. The two blanks expected after Kimo show that no deleted letter stays on the screen.
  Pty pty({program()}, in_dir());
  const e2e::Scenario steps = {
      {.what = "the question", .shows = {{"No[X]"}}},
      {.what = "the name entry",
       .keys = {"y"},
       .shows = {{"Enter Student Name:"}}},
      {.what = "the name, each control key deleting",
       .keys = {"Kimx\tz\001o"},
       .shows = {{"Kimo"}, {.text = "Kimo  ", .row = 22, .col = 38}}}};
  ASSERT_TRUE(e2e::play(pty, steps));
  pty.press(Key::kEnter);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  EXPECT_EQ(dir.read("sr_zeb.dat"),
            "Kimo\r\n2100\r\n2100\r\n0\r\n99\r\n" + std::string(40, '0'));
}

// The progress words are on the screen while their work runs: "C L E A R I
// N G" is sent (for a moment) and "U P D A T I N G" stays while the file is
// written, here slowed down by 1.5 s at its replacing.
TEST_F(ZrSetOnTerminal, ProgressWordsShowWhileTheWorkRuns) {
  if (!e2e::have_strace()) {
    GTEST_SKIP() << e2e::kNoStrace;
  }
  e2e::PtyOptions options = in_dir();
  // strace holds the rename for 1.5 s, longer than the 1 s that the save step below waits, so the
  // words have to appear before the file is replaced.
  options.prefix = e2e::slowed_calls(e2e::kRenameCalls, 1500000);
  Pty pty({program()}, options);
  const e2e::Scenario to_the_name = {
      {.what = "the question", .shows = {{"No[X]"}}},
      {.what = "the name entry",
       .keys = {"y"},
       .shows = {{"Enter Student Name:"}}}};
  ASSERT_TRUE(e2e::play(pty, to_the_name));
  // Searched in the output and not on the screen, since the words may already be overwritten by
  // the time the name entry shows.
  EXPECT_NE(pty.output().find("C L E A R I N G"), std::string::npos);
  const e2e::Scenario saving = {{.what = "the save",
                                 .keys = {"Lee\r"},
                                 .shows = {{"U P D A T I N G"}},
                                 .wait_ms = 1000}};
  ASSERT_TRUE(e2e::play(pty, saving));
  // Both checks have to run within the delay: the program is still alive and the old content is
  // still under the final name, so the new content is not written over it in place.
  EXPECT_TRUE(pty.running());
  EXPECT_EQ(dir.read("sr_zeb.dat"), kOld) << "the file is not replaced yet";
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  EXPECT_EQ(dir.read("sr_zeb.dat"),
            "Lee\r\n2100\r\n2100\r\n0\r\n99\r\n" + std::string(40, '0'));
}

// Keys typed while zr_set writes the file belong to it: they do not reach
// the shell that started it.
TEST_F(ZrSetOnTerminal, KeysTypedWhileItWritesDoNotReachTheShell) {
  if (!e2e::have_strace()) {
    GTEST_SKIP() << e2e::kNoStrace;
  }
  e2e::PtyOptions options = in_dir();
  options.prefix = e2e::slowed_calls(e2e::kRenameCalls, 1000000);
  // The shell reads a line from the same terminal after zr_set ends, so input left over from
  // zr_set would show up between the brackets. The prefix stands before the shell, and strace's -f
  // carries the delay on to its child.
  Pty pty(
      {"/bin/sh", "-c", program() + "; read line; echo \"SHELL GOT [$line]\""},
      options);
  const e2e::Scenario saving = {
      {.what = "the question", .shows = {{"No[X]"}}},
      {.what = "the name entry",
       .keys = {"y"},
       .shows = {{"Enter Student Name:"}}},
      {.what = "the save", .keys = {"Dodd\r"}, .shows = {{"U P D A T I N G"}}}};
  ASSERT_TRUE(e2e::play(pty, saving));
  // Sent while the rename is held. If it leaked, the shell would take it as its line and print
  // [odd] instead of [fresh].
  pty.type("odd\r");
  // The new name at the start of the file tells that the delayed rename is done; rfind with
  // position 0 matches only at the start.
  ASSERT_TRUE(pty.wait_until([&] {
    return dir.read("sr_zeb.dat").rfind("Dodd\r\n", 0) == 0;
  })) << pty.dump();
  // Gives zr_set time to finish and the shell time to start reading, so that "fresh" is not typed
  // into the program that is ending.
  pty.pump(300);
  const e2e::Scenario shell = {
      {.what = "the shell's line",
       .keys = {"fresh\r"},
       .shows = {{"SHELL GOT ["}, {"SHELL GOT [fresh]"}}}};
  EXPECT_TRUE(e2e::play(pty, shell));
  // This is the status of the shell, whose last command is echo, and not the 157 of zr_set.
  EXPECT_EQ(pty.wait_exit(), 0);
}

// One way to leave without clearing. An entry "ESC" in typed stands for the Esc key; other entries
// are typed as they are.
struct Leaving {
  const char* what;
  std::vector<std::string> typed;  // typed after the question shows
};

// googletest finds this by its name and prints the label for a parameter instead of its raw bytes.
void PrintTo(const Leaving& c, std::ostream* out) {
  *out << c.what;
}

class LeavingUntouched : public ZrSetOnTerminal,
                         public ::testing::WithParamInterface<Leaving> {};

TEST_P(LeavingUntouched, LeavesTheFileAsItWas) {
  Pty pty({program()}, in_dir());
  ASSERT_TRUE(pty.wait_for_text("No[X]")) << pty.dump();
  for (const std::string& bytes : GetParam().typed) {
    if (bytes == "ESC") {
      pty.press(Key::kEsc);
    } else {
      pty.type(bytes);
    }
    // Keeps the entries apart: an Esc byte with n right behind it could be read as one key
    // sequence.
    pty.settle(80);
  }
  // The status is 157 here as after a clear, so only the file's content tells the two endings
  // apart.
  EXPECT_EQ(pty.wait_exit(), 157) << GetParam().what << pty.dump();
  EXPECT_EQ(dir.read("sr_zeb.dat"), kOld) << GetParam().what;
  EXPECT_EQ(pty.settings_now(), pty.settings_before()) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Keys,
    LeavingUntouched,
    ::testing::Values(Leaving{"N", {"N"}},
                      Leaving{"Esc ignored, then n", {"ESC", "n"}},
                      Leaving{"Esc during the name", {"y", "Bo", "ESC"}}));

// Two clears in one (faked, frozen) second: both old files are kept as they
// were, under the local time of the clear.
TEST_F(ZrSetOnTerminal, ClearsKeepEveryAnsweredFileInTheHistory) {
  if (!e2e::have_fake_time()) {
    GTEST_SKIP() << e2e::kNoFakeTime;
  }
  e2e::PtyOptions options = in_dir();
  // An absolute time: the clock stands still, however slow the run.
  options.env = e2e::frozen_clock_env("2001-09-09 01:46:40");
  // The history file is named by local time, so the zone is fixed to make the expected name hold
  // on any machine.
  options.env.insert(options.env.end(), {"TZ=UTC", "NO_FAKE_STAT=1"});
  // Differs from kOld, so that the checks at the end can tell which run saved which file.
  const std::string second =
      "Second\r\n0100\r\n0100\r\n4\r\n99\r\n" + std::string(40, '2');
  // Each round puts a new old file in place and clears it. As the clock stands still, the second
  // round meets the first one's history name and has to take the one ending in -2.
  for (const std::string& old : {kOld, second}) {
    dir.write("sr_zeb.dat", old);
    Pty pty({program()}, options);
    ASSERT_TRUE(pty.wait_for_text("No[X]")) << pty.dump();
    pty.type("yLi");
    // The name has to be on the screen before Enter is sent.
    ASSERT_TRUE(pty.wait_for_text("Li")) << pty.dump();
    pty.press(Key::kEnter);
    EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  }
  EXPECT_EQ(dir.read("history/2001-09-09T01-46-40.dat"), kOld);
  EXPECT_EQ(dir.read("history/2001-09-09T01-46-40-2.dat"), second);
  EXPECT_EQ(dir.read("sr_zeb.dat"),
            "Li\r\n2100\r\n2100\r\n0\r\n99\r\n" + std::string(40, '0'));
}

TEST_F(ZrSetOnTerminal, AHistoryThatCannotBeWrittenLeavesTheFileAndSaysSo) {
  // A plain file takes the name of the history folder, so the folder cannot be made and the old
  // scores cannot be saved.
  dir.write("history", "a file where the folder should be");
  Pty pty({program()}, in_dir());
  ASSERT_TRUE(pty.wait_for_text("No[X]")) << pty.dump();
  pty.type("yLi");
  ASSERT_TRUE(pty.wait_for_text("Li")) << pty.dump();
  pty.press(Key::kEnter);
  EXPECT_EQ(pty.wait_exit(), 99) << pty.dump();
  // The error line must begin each of the rows 0 to 22; rfind with position 0 returns 0 only for a
  // match at the start.
  for (int row = 0; row < 23; ++row) {
    EXPECT_EQ(
        pty.row_text(row).rfind("ERROR : can't open file SAVE_HISTORY", 0), 0u)
        << row << pty.dump();
  }
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
  // Without a saved copy nothing may be cleared: the score file still has its old content.
  EXPECT_EQ(dir.read("sr_zeb.dat"), kOld);
}

TEST_F(ZrSetOnTerminal, SmallTerminalEndsWithTheVideoListing) {
  e2e::PtyOptions options = in_dir();
  // One row fewer than the 25 the program asks for, while the width stays sufficient.
  options.rows = 24;
  Pty pty({program()}, options);
  EXPECT_EQ(pty.wait_exit(), 99) << pty.dump();
  // The listing, its first lines scrolled away by the plain line after it
  // (81 characters, so on two rows).
  for (int row = 0; row < 21; ++row) {
    EXPECT_EQ(pty.row_text(row).rfind(
                  "ERROR : video must be in 80 column text mode MAIN", 0),
              0u)
        << row << pty.dump();
  }
  // The message is 81 characters, so 80 fill row 21 and the last one falls on row 22; the rows are
  // joined to compare it whole.
  EXPECT_EQ((pty.row_text(21) + pty.row_text(22))
                .rfind("zr_set: this terminal is 80x24; ZEB READING needs at "
                       "least 80 columns and 25 rows",
                       0),
            0u)
      << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
  EXPECT_EQ(dir.read("sr_zeb.dat"), kOld);
}

// While only the notice to enlarge the window shows, the keys that would
// clear the file are dropped; Esc still leaves the name entry.
TEST_F(ZrSetOnTerminal, KeysWhileTheWindowIsTooSmallClearNothing) {
  Pty pty({program()}, in_dir());
  // Shrinks the window to 20 rows by 70 columns; used twice below, over the question and over the
  // name entry.
  const e2e::Step notice = {.what = "the notice",
                            .resize = {20, 70},
                            .shows = {{"enlarge the window"}}};
  // The first round types a whole clear while the notice shows. Back at 25 by 80 the question must
  // still stand without a name entry, which shows that the keys were not kept for later. The
  // second round does the same to a name and its Enter inside the name entry.
  const e2e::Scenario steps = {{.what = "the question", .shows = {{"No[X]"}}},
                               notice,
                               {.what = "keys that would clear, dropped",
                                .keys = {"yKim", Key::kEnter},
                                .shows = {{"enlarge the window"}},
                                .hides = {{"Enter Student Name:"}},
                                .watch_ms = 80},
                               {.what = "the question again",
                                .resize = {25, 80},
                                .shows = {{"No[X]"}},
                                .hides = {{"Enter Student Name:"}}},
                               {.what = "the name entry",
                                .keys = {"y"},
                                .shows = {{"Enter Student Name:"}}},
                               notice,
                               {.what = "a name, dropped",
                                .keys = {"Kim", Key::kEnter},
                                .shows = {{"enlarge the window"}},
                                .watch_ms = 80}};
  ASSERT_TRUE(e2e::play(pty, steps));
  // The window is still too small here, so the exit also shows that Esc works under the notice.
  pty.press(Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  EXPECT_EQ(dir.read("sr_zeb.dat"), kOld);
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

// Hangs up in the middle of a name, when the terminal is in the program's own mode and nothing is
// saved yet.
TEST_F(ZrSetOnTerminal, HangUpRestoresTheTerminalAndWritesNothing) {
  Pty pty({program()}, in_dir());
  const e2e::Scenario steps = {
      {.what = "the question", .shows = {{"No[X]"}}},
      {.what = "the name entry",
       .keys = {"y"},
       .shows = {{"Enter Student Name:"}}},
      {.what = "half a name", .keys = {"Half"}, .shows = {{"Half"}}}};
  ASSERT_TRUE(e2e::play(pty, steps));
  pty.kill(SIGHUP);
  // SIGHUP is 1, so this is 129, the usual shell status for an end by that signal, and not the 157
  // of a normal exit.
  EXPECT_EQ(pty.wait_exit(), 128 + SIGHUP);
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
  EXPECT_EQ(dir.read("sr_zeb.dat"), kOld);
}

}  // namespace
