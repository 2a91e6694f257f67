// The Test Mode program on a real terminal: the clock running out, leaving
// after a faked ten minutes, a hang-up in mid-test, a kill after ten
// answers, and an idle minute.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"
#include "tests/e2e/scenario.h"
#include "tests/e2e/slow_calls.h"
#include "tests/support/score_files.h"
#include "tests/support/temp_dir.h"

namespace e2e {
namespace {

constexpr char kInstructions[] = "ZEB READING  -  TEST MODE";

using testing_support::score_lines;

std::string score_file(const std::string& answers, int seconds) {
  return testing_support::score_file_text({answers, seconds, 1, 99, "Pat Doe"});
}

// The seconds the clock line shows, or -1 when it shows none.
int clock_seconds(const Pty& pty) {
  std::string row = pty.row_text(1);
  size_t at = row.find("TIME LEFT:");
  int minutes = 0, seconds = 0;
  if (at == std::string::npos ||
      std::sscanf(row.c_str() + at, "TIME LEFT: %d:%d", &minutes, &seconds) !=
          2) {
    return -1;
  }
  return minutes * 60 + seconds;
}

class TestModeOnTerminal : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"zeb_r.hlp", "zebr01.dat", "zebr02.dat", "zebr03.dat", "zebr04.dat",
          "zebr01.p1", "zebr02.p1", "zebr03.p1", "zebr04.p1"}) {
      dir.copy_data(name);
    }
  }

  static std::string program() { return bin_dir() + "/zeb_r"; }
  // The clock runs `speed` times as fast as the real one.
  static PtyOptions faked(int speed) {
    PtyOptions options;
    options.env = {std::string("LD_PRELOAD=") + kFakeTimeLibrary,
                   "FAKETIME=+0 x" + std::to_string(speed)};
    return options;
  }
  std::vector<std::string> scores() const {
    return score_lines(dir.read("sr_zeb.dat"));
  }
  // Past the instructions page to the first question with its clock, then
  // the steps given.
  static Scenario from_the_start(const Scenario& then) {
    Scenario steps = {{.what = "the instructions", .shows = {{kInstructions}}},
                      {.what = "question 1 and its clock",
                       .keys = {" "},
                       .shows = {{"TIME LEFT:"}}}};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
  }

  testing_support::TempDir dir;
};

TEST_F(TestModeOnTerminal, ClockRunsOutAndTheTestEnds) {
  dir.write("sr_zeb.dat", score_file("12", 3));
  Pty pty({program()});
  const Scenario steps = from_the_start({
      {.what = "the clock run out",
       .shows = {{"-TIME EXPIRED-"}, {"<SPACE BAR> CONTINUE"}},
       .wait_ms = 8000},
  });
  ASSERT_TRUE(play(pty, steps));
  // Written before the message already.
  EXPECT_EQ(scores()[3], "4");
  pty.type(" ");
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  std::vector<std::string> lines = scores();
  EXPECT_EQ(lines[1], "0000");
  EXPECT_EQ(lines[2], "0000");
  EXPECT_EQ(lines[3], "4");
  EXPECT_EQ(lines[4], "99");
  EXPECT_EQ(lines[5], "12" + std::string(38, '0'));
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

TEST_F(TestModeOnTerminal, EscAfterTenFakedMinutesStoresAbout1500) {
  if (kFakeTimeLibrary[0] == '\0') {
    GTEST_SKIP() << kNoFakeTime;
  }
  dir.write("sr_zeb.dat", score_file("", 2100));
  Pty pty({program()}, faked(100));
  ASSERT_TRUE(play(pty, from_the_start({})));
  // A faked second lasts 10 ms: the screen may skip from one reading to a
  // later one, so the test reads the output itself and watches for 25:00 or
  // less, pressing Esc as soon as it shows.
  auto reached = [&] {
    int shown = clock_seconds(pty);
    return shown >= 0 && shown <= 1500;
  };
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!reached()) {
    ASSERT_LT(std::chrono::steady_clock::now(), give_up) << pty.dump();
    pty.pump(5);
  }
  pty.press(Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  std::vector<std::string> lines = scores();
  int left = std::stoi(lines[1]);
  RecordProperty("seconds_left", left);
  EXPECT_LE(left, 1500);
  EXPECT_GE(left, 1480);
  EXPECT_EQ(lines[2], lines[1]);
  EXPECT_EQ(lines[3], "1");
}

// A letter records the answer and takes the mark away; that screen is on
// the terminal before the file that keeps the answer is written, however
// long the write takes.
TEST_F(TestModeOnTerminal, TheAnsweredScreenShowsWhileTheFileIsWritten) {
  if (!have_strace()) {
    GTEST_SKIP() << kNoStrace;
  }
  dir.write("sr_zeb.dat", score_file("", 2100));
  PtyOptions options;
  options.prefix = slowed_calls(kRenameCalls, 1500000);
  Pty pty({program()}, options);
  const Scenario steps = from_the_start({
      {.what = "the mark on SKIP", .shows = {{"[X]", 23, -1, 2}}},
      {.what = "the mark gone while the save waits",
       .keys = {"b"},
       .hides = {{"[X]"}},
       .wait_ms = 1000},
  });
  ASSERT_TRUE(play(pty, steps));
  EXPECT_TRUE(pty.contains("QUESTION:  1")) << pty.dump();
  EXPECT_EQ(scores()[5], std::string(40, '0')) << "not replaced yet";
  const Scenario after = {{.what = "question 2 once the file is written",
                           .shows = {{"QUESTION:  2"}},
                           .wait_ms = 8000}};
  ASSERT_TRUE(play(pty, after));
  EXPECT_EQ(scores()[5], "2" + std::string(39, '0'));
  pty.press(Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
}

TEST_F(TestModeOnTerminal, HangUpInMidTestWritesAsEscWould) {
  std::vector<std::vector<std::string>> results;
  for (bool hang_up : {false, true}) {
    dir.write("sr_zeb.dat", score_file("", 2100));
    Pty pty({program()});
    const Scenario steps = from_the_start(
        {{.what = "question 2", .keys = {"a"}, .shows = {{"QUESTION:  2"}}},
         {.what = "question 3", .keys = {"g"}, .shows = {{"QUESTION:  3"}}}});
    ASSERT_TRUE(play(pty, steps));
    if (hang_up) {
      pty.kill(SIGHUP);
    } else {
      pty.press(Key::kEsc);
    }
    EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
    results.push_back(scores());
  }
  const std::vector<std::string>& by_esc = results[0];
  const std::vector<std::string>& by_hang_up = results[1];
  ASSERT_EQ(by_hang_up.size(), 6u);
  EXPECT_EQ(by_hang_up[0], by_esc[0]);
  EXPECT_NEAR(std::stoi(by_hang_up[1]), std::stoi(by_esc[1]), 2);
  EXPECT_EQ(by_hang_up[2], by_hang_up[1]);
  EXPECT_EQ(by_hang_up[3], "1");
  EXPECT_EQ(by_hang_up[4], "99");
  EXPECT_EQ(by_hang_up[5], "12" + std::string(38, '0'));
  EXPECT_EQ(by_hang_up[5], by_esc[5]);
}

// Every other signal from outside whose default ends a program stops Test
// Mode as a hang-up does: the answers are saved as Esc saves them, and the
// terminal is given back, its settings and the full-screen buffer.
class TestModeSignalled : public TestModeOnTerminal,
                          public testing::WithParamInterface<int> {};

TEST_P(TestModeSignalled, SavesAndGivesTheTerminalBack) {
  dir.write("sr_zeb.dat", score_file("", 2100));
  PtyOptions options;
  options.alternate_screen = true;
  Pty pty({program()}, options);
  const Scenario steps = from_the_start(
      {{.what = "question 2", .keys = {"a"}, .shows = {{"QUESTION:  2"}}}});
  ASSERT_TRUE(play(pty, steps));
  pty.kill(GetParam());
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  EXPECT_EQ(scores()[3], "1");
  EXPECT_EQ(scores()[5], "1" + std::string(39, '0'));
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
  const std::string& out = pty.output();
  EXPECT_GT(out.rfind("\033[?1049l"), out.rfind("\033[?1049h"));
  EXPECT_FALSE(pty.contains("QUESTION:")) << pty.dump();
}

INSTANTIATE_TEST_SUITE_P(Signals,
                         TestModeSignalled,
                         testing::Values(SIGUSR1,
                                         SIGUSR2,
                                         SIGALRM,
                                         SIGPIPE,
                                         SIGXCPU,
                                         SIGXFSZ,
                                         SIGVTALRM,
                                         SIGPROF,
                                         SIGRTMIN + 1),
                         [](const testing::TestParamInfo<int>& info) {
                           const char* name = sigabbrev_np(info.param);
                           return name != nullptr
                                      ? std::string(name)
                                      : "RT" + std::to_string(info.param);
                         });

TEST_F(TestModeOnTerminal, AKillAfterTenAnswersKeepsThem) {
  dir.write("sr_zeb.dat", score_file("", 2100));
  Pty pty({program()});
  // The mark onto the first choice, then Enter takes it.
  Scenario answers;
  for (int q = 1; q <= 10; ++q) {
    char next[16];
    std::snprintf(next, sizeof next, "QUESTION: %2d", q + 1);
    answers.push_back({.what = "answer " + std::to_string(q),
                       .keys = {" ", Key::kEnter},
                       .shows = {{next}}});
  }
  ASSERT_TRUE(play(pty, from_the_start(answers)));
  pty.kill(SIGKILL);
  EXPECT_EQ(pty.wait_exit(), 128 + SIGKILL);
  std::vector<std::string> lines = scores();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Pat Doe");
  EXPECT_EQ(lines[3], "1");
  EXPECT_EQ(lines[5], std::string(10, '1') + std::string(30, '0'));
  EXPECT_LE(std::stoi(lines[1]), 2100);
  EXPECT_GE(std::stoi(lines[1]), 2000);
}

// While the window is too small to show the question, the keys that would
// answer it are dropped; once the question is back the same keys answer it.
TEST_F(TestModeOnTerminal, KeysWhileTheWindowIsTooSmallStoreNoAnswer) {
  dir.write("sr_zeb.dat", score_file("", 2100));
  Pty pty({program()});
  const Step dropped = {.what = "an answer, dropped",
                        .keys = {" ", Key::kEnter},
                        .shows = {{"enlarge the window"}},
                        .hides = {{"QUESTION:"}},
                        .watch_ms = 50};
  const Scenario steps = from_the_start({
      {.what = "the notice",
       .resize = {20, 60},
       .shows = {{"enlarge the window"}}},
      dropped,
      dropped,
      dropped,
      {.what = "question 1 again",
       .resize = {25, 80},
       .shows = {{"QUESTION:  1"}}},
      {.what = "question 2",
       .keys = {" ", Key::kEnter},
       .shows = {{"QUESTION:  2"}}},
  });
  ASSERT_TRUE(play(pty, steps));
  pty.press(Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  EXPECT_EQ(scores()[5], "1" + std::string(39, '0'));
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

// Root runs Test Mode in a folder where another user (nobody) has linked the
// score file to a file only root may read: the link is not followed, the
// file neither shown nor written.
TEST_F(TestModeOnTerminal, AnotherUsersLinkToRootsFileIsNotFollowed) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root and another user (nobody) who owns the link";
  }
  const std::string secret = score_file("1234", 999);
  dir.write("secret.dat", secret);
  ::chmod((dir.path() + "/secret.dat").c_str(), 0600);
  const std::string link = dir.path() + "/sr_zeb.dat";
  ASSERT_EQ(::symlink("secret.dat", link.c_str()), 0);
  ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
  Pty pty({program()});
  EXPECT_EQ(pty.wait_exit(), 99) << pty.dump();
  EXPECT_EQ(pty.row_text(0).rfind("ERROR : can't open file READ_SCORES", 0), 0u)
      << pty.dump();
  EXPECT_EQ(dir.read("secret.dat"), secret);
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

// The same for a content file: another user's link from a question file to
// a file only root may read is not followed, and its text never shown.
TEST_F(TestModeOnTerminal, AnotherUsersLinkFromAQuestionFileIsNotFollowed) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root and another user (nobody) who owns the link";
  }
  dir.write("sr_zeb.dat", score_file("", 2100));
  const std::string question_file = dir.path() + "/zebr01.dat";
  const std::string secret = dir.path() + "/secret.dat";
  ASSERT_EQ(::rename(question_file.c_str(), secret.c_str()), 0);
  ::chmod(secret.c_str(), 0600);
  ASSERT_EQ(::symlink("secret.dat", question_file.c_str()), 0);
  ASSERT_EQ(::lchown(question_file.c_str(), 65534, 65534), 0);
  Pty pty({program()});
  ASSERT_TRUE(pty.wait_for_text(kInstructions)) << pty.dump();
  pty.type(" ");
  EXPECT_EQ(pty.wait_exit(), 99) << pty.dump();
  EXPECT_EQ(pty.row_text(0).rfind("ERROR : can't open file READ_FILE", 0), 0u)
      << pty.dump();
  EXPECT_FALSE(pty.contains("QUESTION:")) << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

// Processor time the process has used, in microseconds.
long long cpu_microseconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = 0;
  if (schedstat >> ns) {
    return ns / 1000;
  }
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 1; i <= 15 && stat >> field; ++i) {
    if (i == 14) {
      utime = std::stoll(field);
    } else if (i == 15) {
      stime = std::stoll(field);
    }
  }
  return (utime + stime) * 1'000'000 / sysconf(_SC_CLK_TCK);
}

TEST_F(TestModeOnTerminal, AnIdleFakedMinute) {
  if (kFakeTimeLibrary[0] == '\0') {
    GTEST_SKIP() << kNoFakeTime;
  }
  dir.write("sr_zeb.dat", score_file("", 2100));
  Pty pty({program()}, faked(60));
  ASSERT_TRUE(play(pty, from_the_start({})));
  ASSERT_TRUE(pty.wait_for_text("TIME LEFT: 34:58", 10000)) << pty.dump();
  long long before = cpu_microseconds(pty.pid());
  ASSERT_TRUE(pty.wait_for_text("TIME LEFT: 33:58", 20000)) << pty.dump();
  long long used = cpu_microseconds(pty.pid()) - before;
  // A figure to watch, not a limit: the clock sleeps between seconds.
  RecordProperty("idle_minute_cpu_us", static_cast<int>(used));
  std::printf("CPU time of an idle faked minute: %.3f ms\n", used / 1000.0);
  pty.press(Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  int left = std::stoi(scores()[1]);
  EXPECT_LE(left, 2038);
  // Each real second is a faked minute: a busy machine may take up to a
  // real second between the screen read and the Esc.
  EXPECT_GE(left, 2038 - 60);
}

}  // namespace
}  // namespace e2e
