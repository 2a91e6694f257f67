// The time per question end to end: a Test Mode sitting on a clock that
// libfaketime holds still and the test moves on, then the pacing page of
// Score & Analysis; and Clear Score File keeping the times in the history
// beside the score copy.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"
#include "tests/e2e/scenario.h"
#include "tests/support/score_files.h"
#include "tests/support/temp_dir.h"

namespace e2e {
namespace {

constexpr char kInstructions[] = "ZEB READING  -  TEST MODE";

std::string time_lines(const std::vector<int>& first) {
  std::string text;
  for (int q = 0; q < 40; ++q) {
    text += std::to_string(q < static_cast<int>(first.size()) ? first[q] : 0) +
            "\r\n";
  }
  return text;
}

// A row's text from screen column 1, inside the page's frame.
Fragment framed(int row, const std::string& text) {
  return {.text = text, .row = row, .col = 1};
}

class PacingOnTerminal : public testing::Test {
 protected:
  void SetUp() override {
    if (!have_fake_time()) {
      GTEST_SKIP() << kNoFakeTime;
    }
    for (const char* name :
         {"zeb_r.hlp", "zeb_rs.hlp", "zr_zeb.dat", "zr_skill.dat", "zebr01.dat",
          "zebr02.dat", "zebr03.dat", "zebr04.dat", "zebr01.p1", "zebr02.p1",
          "zebr03.p1", "zebr04.p1"}) {
      dir.copy_data(name);
    }
  }

  // The program's clock stands at the time in the clock file, read again
  // at every call, so the test moves it by rewriting the file.
  PtyOptions held_clock() const {
    PtyOptions options;
    options.cwd = dir.path();
    options.env = {std::string("LD_PRELOAD=") + kFakeTimeLibrary,
                   "FAKETIME_TIMESTAMP_FILE=" + dir.path() + "/clock",
                   "FAKETIME_NO_CACHE=1", "TZ=UTC", "NO_FAKE_STAT=1"};
    return options;
  }
  void set_clock(const std::string& time) const {
    dir.write("clock", time + "\n");
  }

  testing_support::TempDir dir;
};

TEST_F(PacingOnTerminal, ASittingOnAHeldClockThenThePacingPage) {
  dir.write("sr_zeb.dat",
            testing_support::score_file_text({"", 2100, 0, 99, "Pat Doe"}));
  set_clock("2001-09-09 01:46:40");
  {
    Pty pty({bin_dir() + "/zeb_r"}, held_clock());
    const Scenario steps = {
        {.what = "the instructions", .shows = {{kInstructions}}},
        {.what = "question 1", .keys = {" "}, .shows = {{"TIME LEFT: 35:00"}}},
        // 50 s on question 1, then it is answered.
        {.what = "50 s later",
         .before = [&] { set_clock("2001-09-09 01:47:30"); },
         .shows = {{"TIME LEFT: 34:10"}},
         .wait_ms = 8000},
        {.what = "question 2", .keys = {"a"}, .shows = {{"QUESTION:  2"}}},
        // 80 s with the help page over question 2.
        {.what = "the help page",
         .keys = {Key::kF1},
         .shows = {{"TEST MODE KEYS"}}},
        {.what = "80 s later, the help page closed",
         .before = [&] { set_clock("2001-09-09 01:48:50"); },
         .keys = {" "},
         .shows = {{"TIME LEFT: 32:50"}},
         .wait_ms = 8000}};
    ASSERT_TRUE(play(pty, steps));
    // Then Esc. A lone Esc is told from the start of a key's sequence by
    // the time that follows it, so the clock moves one second more to let
    // it through.
    pty.press(Key::kEsc);
    pty.settle(100);
    set_clock("2001-09-09 01:48:51");
    EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  }
  EXPECT_EQ(dir.read("sr_time.dat"), time_lines({50, 81}));
  std::vector<std::string> lines =
      testing_support::score_lines(dir.read("sr_zeb.dat"));
  // The score file keeps the seconds of the latest poll, which came before
  // that last second.
  EXPECT_EQ(lines[2], "1970");

  PtyOptions plain;
  plain.cwd = dir.path();
  Pty pty({bin_dir() + "/zeb_rs"}, plain);
  const Scenario steps = {
      {.what = "the introduction", .shows = {{"SCORE & ANALYSIS"}}},
      {.what = "the score page",
       .keys = {" "},
       .shows = {{"<F3> SKILLS :  <F4> PACING"}}},
      // 131 s on passage 1 against 8:45; 0 on the others.
      {.what = "the pacing page",
       .keys = {Key::kF4},
       .shows =
           {{" PACING "},
            framed(2,
                   "  1 Prose Fiction                 2:11       8:45        "
                   "-6:34"),
            framed(6,
                   "    All four                      2:11      35:00       "
                   "-32:49"),
            framed(9, "  Question  2   passage 1      1:21"),
            framed(10, "  Question  1   passage 1      0:50"),
            framed(15, "  WHERE THE TEST WAS LEFT (NOT FINISHED)"),
            framed(16, "  Questions reached               2   the furthest: 2"),
            framed(19, "    viewed but not answered       1")}},
      // The other page's key goes to the skill page; Esc closes it, Esc
      // ends.
      {.what = "the skill page",
       .keys = {Key::kF3},
       .shows = {{" SCORE BY SKILL "}, {"PRACTISE NEXT"}}},
      {.what = "the skill page closed",
       .keys = {Key::kEsc},
       .hides = {{"PRACTISE NEXT"}}}};
  ASSERT_TRUE(play(pty, steps));
  pty.press(Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

TEST_F(PacingOnTerminal, ClearScoreFileKeepsBothFilesInTheHistory) {
  const std::string old = testing_support::score_file_text(
      {std::string(12, '2'), 1900, 1, 99, "Pat Doe"});
  dir.write("sr_zeb.dat", old);
  dir.write("sr_time.dat", time_lines({50, 80, 70}));
  set_clock("2001-09-09 01:46:40");
  Pty pty({bin_dir() + "/zr_set"}, held_clock());
  ASSERT_TRUE(pty.wait_for_text("No[X]")) << pty.dump();
  pty.type("yLi");
  ASSERT_TRUE(pty.wait_for_text("Li")) << pty.dump();
  pty.press(Key::kEnter);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  EXPECT_EQ(dir.read("history/2001-09-09T01-46-40.dat"), old);
  EXPECT_EQ(dir.read("history/2001-09-09T01-46-40.time"),
            time_lines({50, 80, 70}));
  EXPECT_EQ(dir.read("sr_time.dat"), time_lines({}));
  EXPECT_EQ(dir.read("sr_zeb.dat"),
            "Li\r\n2100\r\n2100\r\n0\r\n99\r\n" + std::string(40, '0'));
}

}  // namespace
}  // namespace e2e
