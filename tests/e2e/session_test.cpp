// A program's whole run on the terminal: start-up checks, resizing, the
// cursor, waiting, child programs, and every way of ending, each of which
// leaves the terminal's settings as they were.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "platform/platform.h"
#include "tests/e2e/fast_clock.h"
#include "tests/e2e/probe.h"
#include "tests/e2e/scenario.h"
#include "tests/support/temp_dir.h"

namespace e2e {
namespace {

constexpr char kVideoError[] =
    "ERROR : video must be in 80 column text mode MAIN";

// The start-up error: the listing lines from the top (the first ones
// scrolled away on a short terminal), then, after the terminal is restored,
// one plain line on standard error with the program's name and what was
// found, the rest blank.
void expect_video_error_listing(const Pty& pty, const std::string& found) {
  int said = pty.find_row("e2e_probe: ");
  ASSERT_GE(said, pty.terminal().rows() - 4) << pty.dump();
  for (int row = 0; row < said; ++row) {
    EXPECT_EQ(pty.row_text(row).find(kVideoError), 0u)
        << "row " << row << pty.dump();
  }
  std::string line = pty.row_text(said) + pty.row_text(said + 1);
  EXPECT_EQ(line.find("e2e_probe: "), 0u) << pty.dump();
  EXPECT_NE(line.find(found), std::string::npos) << found << pty.dump();
  EXPECT_NE(line.find("ZEB READING needs"), std::string::npos) << pty.dump();
  for (int row = said + 2; row < pty.terminal().rows(); ++row) {
    EXPECT_EQ(pty.row_text(row).find_first_not_of(' '), std::string::npos)
        << "row " << row << pty.dump();
  }
}

int count(const std::string& text, const std::string& part) {
  int found = 0;
  for (size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + 1)) {
    ++found;
  }
  return found;
}

const Step kReady = {.what = "the probe's screen", .shows = {{kProbeReady}}};
// The probe's P starts its child, here a shell.
const Step kChild = {.what = "the child's prompt",
                     .keys = {"P"},
                     .shows = {{"child$"}}};

struct Refused {
  const char* name;
  PtyOptions options;
  const char* found;  // in the line on standard error
};

void PrintTo(const Refused& refused, std::ostream* out) {
  *out << refused.name;
}

class TerminalRefused : public testing::TestWithParam<Refused> {};

// Video mode 0: the program ends with the listing, readable on the terminal.
TEST_P(TerminalRefused, EndsWithTheVideoErrorListing) {
  Pty pty({probe_path()}, GetParam().options);
  EXPECT_EQ(pty.wait_exit(), 99) << pty.dump();
  expect_video_error_listing(pty, GetParam().found);
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    TerminalRefused,
    testing::Values(Refused{"rows_24", {.rows = 24}, "this terminal is 80x24;"},
                    Refused{"cols_79", {.cols = 79}, "this terminal is 79x25;"},
                    Refused{"rows_20_cols_70",
                            {.rows = 20, .cols = 70},
                            "this terminal is 70x20;"},
                    Refused{"term_unset", {.term = ""}, "TERM is not set;"},
                    Refused{"term_dumb",
                            {.term = "dumb"},
                            "type 'dumb' cannot place the cursor;"},
                    Refused{"term_unknown",
                            {.term = "no-such-terminal"},
                            "type 'no-such-terminal' is not known here;"}),
    [](const testing::TestParamInfo<Refused>& info) {
      return std::string(info.param.name);
    });

// Not on a terminal at all: the listing on standard output, the plain line
// on standard error.
TEST(NotATerminal, SaysSoOnStandardError) {
  testing_support::TempDir dir;
  std::string command = probe_path() + " </dev/null >" + dir.path() +
                        "/out 2>" + dir.path() + "/err";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 99);
  EXPECT_EQ(count(dir.read("out"), kVideoError), 23);
  EXPECT_EQ(dir.read("err"),
            "e2e_probe: standard input and output are not a terminal; ZEB "
            "READING runs in one\n");
}

TEST(LargerTerminal, ShowsTheScreenAtTheTopLeft) {
  Pty pty({probe_path()}, {.rows = 30, .cols = 100});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  EXPECT_EQ(pty.row_text(0).find("ZEB PROBE mode=3;"), 0u);
  EXPECT_EQ(pty.cell(glyph_row(1), glyph_col(1)).ch, U'☺');
  EXPECT_EQ(pty.row_text(25).find_first_not_of(' '), std::string::npos);
}

TEST(TerminalSize, ComesFromTheTerminalNotTheEnvironment) {
  Pty pty({probe_path()}, {.env = {"LINES=24", "COLUMNS=70"}});
  ASSERT_TRUE(pty.wait_for_text("ZEB PROBE mode=3;")) << pty.dump();
}

// While the window is too small only the notice shows, and keys typed then
// are read and dropped, all but Esc; the screen comes back whole.
TEST(Resize, SmallWindowShowsANoticeAndDropsKeys) {
  Pty pty({probe_path()});
  // Each key read while only the notice shows.
  const auto dropped = [](std::vector<Input> keys) {
    return Step{.what = "keys dropped",
                .keys = std::move(keys),
                .shows = {{"enlarge the window"}},
                .watch_ms = 100};
  };
  const Scenario steps = {
      kReady,
      {.what = "the notice",
       .resize = {20, 60},
       .shows = {{"enlarge the window"}},
       .hides = {{kProbeReady}}},
      dropped({"q", Key::kF1}),
      dropped({"\033"}),
      dropped({"Q"}),  // would end the probe
      {.what = "the screen back, Esc read",
       .resize = {25, 80},
       .shows = {{key_echo(1, 27)}}},
      {.what = "a key read again",
       .keys = {"b"},
       .shows = {{key_echo(2, 'b')},
                 {kProbeReady},
                 {.text = "╔", .row = glyph_row(0xC9), .col = glyph_col(0xC9)}},
       .hides = {{"enlarge"}}},
  };
  ASSERT_TRUE(play(pty, steps));
  EXPECT_TRUE(pty.running());
}

TEST(Resize, LargerWindowIsDrawnAgain) {
  Pty pty({probe_path()});
  const Scenario steps = {
      kReady,
      {.what = "the screen on a larger window",
       .resize = {40, 120},
       .keys = {"a"},
       .shows = {{key_echo(1, 'a')},
                 {.text = "ZEB PROBE", .row = 0, .col = 0},
                 {.text = "█",
                  .row = glyph_row(0xDB),
                  .col = glyph_col(0xDB)}}},
  };
  ASSERT_TRUE(play(pty, steps));
}

TEST(Updates, SendOnlyTheCellsThatChanged) {
  Pty pty({probe_path()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  ASSERT_TRUE(pty.wait_for_text("KEYS=0;"));
  size_t before = pty.output().size();
  pty.type("a");
  ASSERT_TRUE(pty.wait_for_text(key_echo(1, 'a'))) << pty.dump();
  // Two short rows changed; the whole screen would be thousands of bytes.
  EXPECT_LT(pty.output().size() - before, 200u);
}

TEST(Cursor, FollowsSetCursorAndHides) {
  Pty pty({probe_path()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  EXPECT_TRUE(pty.wait_until([&] {
    return pty.cursor() == Position{20, 5};
  })) << pty.cursor().row
      << "," << pty.cursor().col;
  EXPECT_TRUE(pty.terminal().cursor_visible());
  pty.type("C");
  ASSERT_TRUE(pty.wait_until([&] {
    return pty.cursor() == Position{21, 33};
  })) << pty.cursor().row
      << "," << pty.cursor().col;
  pty.type("H");
  EXPECT_TRUE(pty.wait_until([&] { return !pty.terminal().cursor_visible(); }));
}

// The PC's thin cursor as a thin one where the terminal can set the cursor's
// style; its own style comes back for a child program and at the end.
TEST(Cursor, IsThinWhereTheTerminalCanSetItsStyle) {
  Pty pty({probe_path(), "/bin/sh"}, {.env = {"PS1=child$ "}});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  EXPECT_EQ(pty.terminal().cursor_shape(), CursorShape::kUnderline);
  pty.type("P");
  ASSERT_TRUE(pty.wait_for_text("child$")) << pty.dump();
  EXPECT_EQ(pty.terminal().cursor_shape(), CursorShape::kBlock);
  pty.type("exit 0\r");
  ASSERT_TRUE(pty.wait_for_text("RUN started=1")) << pty.dump();
  EXPECT_EQ(pty.terminal().cursor_shape(), CursorShape::kUnderline);
  pty.type("Q");
  EXPECT_EQ(pty.wait_exit(), 157);
  EXPECT_EQ(pty.terminal().cursor_shape(), CursorShape::kBlock);
}

TEST(Cursor, KeepsTheTerminalsStyleWhereItCannotBeSet) {
  Pty pty({probe_path()}, {.term = "screen"});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  EXPECT_EQ(pty.output().find(" q"), std::string::npos);
  EXPECT_TRUE(pty.terminal().cursor_visible());
  pty.type("Q");
  EXPECT_EQ(pty.wait_exit(), 157);
}

TEST(TimedWait, ReturnsWhenTheTimeIsUp) {
  Pty pty({probe_path()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  pty.type("T");  // three waits of 100 ms without keys
  EXPECT_TRUE(pty.wait_for_text("TICKS=3;", 3000)) << pty.dump();
}

// utime + stime of a process, in clock ticks.
long cpu_ticks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(in, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string skip;
  for (int i = 3; i < 14; ++i) {
    fields >> skip;
  }
  long user = 0, system = 0;
  fields >> user >> system;
  return user + system;
}

TEST(Waiting, BlocksWithoutSpinning) {
  Pty pty({probe_path()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  long before = cpu_ticks(pty.pid());
  pty.type("W");  // a one-second wait for a key that does not come
  ASSERT_TRUE(pty.wait_for_text("WAITED;", 4000)) << pty.dump();
  long used = cpu_ticks(pty.pid()) - before;
  EXPECT_LT(used, sysconf(_SC_CLK_TCK) / 10) << "ticks " << used;
}

TEST(Clock, FollowsTheCalendarTimeAsFaked) {
  if (!have_fake_time()) {
    GTEST_SKIP() << kNoFakeTime;
  }
  std::vector<std::string> env = frozen_clock_env("2001-09-09 01:46:40");
  env.push_back("TZ=UTC");
  Pty pty({probe_path()}, {.env = env});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  pty.type("N");
  ASSERT_TRUE(pty.wait_for_text("NOW=10000000")) << pty.dump();
}

TEST(ProgramDir, IsTheFolderOfTheProgramFile) {
  Pty pty({probe_path()}, {.cwd = "/"});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  pty.type("D");
  EXPECT_TRUE(pty.wait_for_text("DIR=" + test_bin_dir() + ";")) << pty.dump();
}

struct EndCase {
  const char* name;
  const char* key;
  int status;
};

void PrintTo(const EndCase& end, std::ostream* out) {
  *out << end.name;
}

class Ended : public testing::TestWithParam<EndCase> {};

TEST_P(Ended, RestoresTheTerminal) {
  Pty pty({probe_path()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  pty.type(GetParam().key);
  EXPECT_EQ(pty.wait_exit(), GetParam().status);
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
  EXPECT_TRUE(pty.terminal().cursor_visible());
}

INSTANTIATE_TEST_SUITE_P(Ways,
                         Ended,
                         testing::Values(EndCase{"exit_program", "Q", 157},
                                         EndCase{"exit_elsewhere", "E", 5},
                                         EndCase{"abort", "A", 128 + SIGABRT},
                                         EndCase{"uncaught_exception", "X",
                                                 128 + SIGABRT}),
                         [](const testing::TestParamInfo<EndCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(Exit, FatalListingStaysReadable) {
  Pty pty({probe_path()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  pty.type("F");
  EXPECT_EQ(pty.wait_exit(), 99);
  // A listing without a refused display: nothing on standard error.
  for (int row = 0; row < 23; ++row) {
    EXPECT_EQ(pty.row_text(row).find(kVideoError), 0u)
        << "row " << row << pty.dump();
  }
  EXPECT_FALSE(pty.contains("e2e_probe: ")) << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

struct SignalCase {
  const char* name;
  int signal;
  const char* typed;  // sent through the terminal instead, or nullptr
};

void PrintTo(const SignalCase& stop, std::ostream* out) {
  *out << stop.name;
}

class Stopped : public testing::TestWithParam<SignalCase> {};

// Every signal whose default ends a program: the terminal's settings are
// back, the full-screen buffer is left, and the program ends by the signal.
TEST_P(Stopped, BySignalRestoresTheTerminal) {
  Pty pty({probe_path()}, {.alternate_screen = true});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  if (GetParam().typed != nullptr) {
    pty.type(GetParam().typed);
  } else {
    pty.kill(GetParam().signal);
  }
  EXPECT_EQ(pty.wait_exit(), 128 + GetParam().signal);
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
  const std::string& out = pty.output();
  EXPECT_GT(out.rfind("\033[?1049l"), out.rfind("\033[?1049h"))
      << "the full-screen buffer is left";
  EXPECT_FALSE(pty.contains(kProbeReady)) << pty.dump();
  EXPECT_TRUE(pty.terminal().cursor_visible());
}

INSTANTIATE_TEST_SUITE_P(
    Signals,
    Stopped,
    testing::Values(SignalCase{"hup", SIGHUP, nullptr},
                    SignalCase{"term", SIGTERM, nullptr},
                    SignalCase{"int", SIGINT, nullptr},
                    SignalCase{"quit", SIGQUIT, nullptr},
                    SignalCase{"typed_ctrl_c", SIGINT, "\003"},
                    SignalCase{"typed_ctrl_backslash", SIGQUIT, "\034"},
                    SignalCase{"usr1", SIGUSR1, nullptr},
                    SignalCase{"usr2", SIGUSR2, nullptr},
                    SignalCase{"alrm", SIGALRM, nullptr},
                    SignalCase{"pipe", SIGPIPE, nullptr},
                    SignalCase{"xcpu", SIGXCPU, nullptr},
                    SignalCase{"xfsz", SIGXFSZ, nullptr},
                    SignalCase{"vtalrm", SIGVTALRM, nullptr},
                    SignalCase{"prof", SIGPROF, nullptr},
                    SignalCase{"poll", SIGPOLL, nullptr},
                    SignalCase{"stkflt", SIGSTKFLT, nullptr},
                    SignalCase{"pwr", SIGPWR, nullptr},
                    SignalCase{"rtmin", 34, nullptr},
                    SignalCase{"rtmax", 64, nullptr},
                    SignalCase{"segv", SIGSEGV, nullptr},
                    SignalCase{"bus", SIGBUS, nullptr},
                    SignalCase{"fpe", SIGFPE, nullptr},
                    SignalCase{"ill", SIGILL, nullptr},
                    SignalCase{"abrt", SIGABRT, nullptr},
                    SignalCase{"trap", SIGTRAP, nullptr},
                    SignalCase{"sys", SIGSYS, nullptr}),
    [](const testing::TestParamInfo<SignalCase>& info) {
      return std::string(info.param.name);
    });

// The input flags of settings in the form of `stty -g`.
unsigned input_flags(const std::string& settings) {
  return static_cast<unsigned>(std::stoul(settings, nullptr, 16));
}

// Ctrl-S reaches the program as a key and the screen goes on: output flow
// control is off while the program has the terminal, and the terminal's own
// setting (on) is back at the end.
TEST(FlowControl, CtrlSDoesNotFreezeTheScreen) {
  Pty pty({probe_path()});
  ASSERT_TRUE(play(pty, {kReady}));
  ASSERT_NE(input_flags(pty.settings_before()) & IXON, 0u);
  const Scenario steps = {
      {.what = "Ctrl-S as a key",
       .keys = {"\023"},
       .shows = {{key_echo(1, 19)}}},
      {.what = "the next key", .keys = {"a"}, .shows = {{key_echo(2, 'a')}}},
  };
  ASSERT_TRUE(play(pty, steps));
  pty.type("Q");
  EXPECT_EQ(pty.wait_exit(), 157);
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

// A child program starts with the terminal's own flow control and sets its
// own; the parent's comes back after it.
TEST(FlowControl, IsTheTerminalsOwnInAChildProgram) {
  Pty pty({probe_path(), "/bin/sh"}, {.env = {"PS1=child$ "}});
  const Scenario steps = {
      kReady,
      kChild,
      {.what = "the child's flow control",
       .keys = {"echo flow-$(stty -a | tr ' ' '\\n' | grep -x -e ixon -e "
                "-ixon)\r"},
       .shows = {{"flow-ixon"}}},
      {.what = "the parent again",
       .keys = {"exit 0\r"},
       .shows = {{"RUN started=1"}}},
      {.what = "Ctrl-S as a key again",
       .keys = {"\023a"},
       .shows = {{key_echo(3, 'a')}}},
  };
  ASSERT_TRUE(play(pty, steps));
  pty.type("Q");
  EXPECT_EQ(pty.wait_exit(), 157);
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

// Ctrl-Z: the terminal is given back (its own modes, keypad and cursor)
// before the program stops, and taken again with a whole new screen when it
// goes on. (Started by the test, not by a shell, the program is not really
// stopped: there is no shell to come back to.)
TEST(Suspend, GivesTheTerminalBackAndTakesItAgain) {
  Pty pty({probe_path()});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  pty.settle(50);
  size_t before = pty.output().size();
  pty.type("\032");
  ASSERT_TRUE(pty.wait_until([&] {
    return pty.output().find("\033[?1h\033=", before) != std::string::npos;
  })) << pty.output().substr(before);
  std::string sent = pty.output().substr(before);
  size_t given_back = sent.find("\033[?1l\033>");  // keypad mode off
  ASSERT_NE(given_back, std::string::npos) << sent;
  EXPECT_LT(given_back, sent.find("\033[?1h\033="));
  EXPECT_NE(sent.find("\033[2 q"), std::string::npos) << "own cursor style";
  EXPECT_NE(sent.find("ZEB PROBE"), std::string::npos) << "drawn anew";
  pty.type("a");
  EXPECT_TRUE(pty.wait_for_text(key_echo(1, 'a'))) << pty.dump();
  pty.type("Q");
  EXPECT_EQ(pty.wait_exit(), 157);
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

TEST(ChildProgram, GetsTheTerminalAndGivesItBack) {
  Pty pty({probe_path(), "/bin/sh"}, {.env = {"PS1=child$ "}});
  ASSERT_TRUE(play(pty, {kReady, kChild}));
  pty.type("\003");  // ^C belongs to the child; the probe stays
  ASSERT_TRUE(pty.wait_until([&] {
    int row = pty.find_row("^C");
    return row >= 0 && pty.row_text(row + 1).find("child$") == 0;
  })) << pty.dump();
  // The whole screen is back after it, and keys decode as before.
  const Scenario steps = {
      {.what = "the child's output",
       .keys = {"echo out-$((6*7)) name-$0\r"},
       .shows = {{"out-42 name-exec"}}},
      {.what = "the parent's screen back",
       .keys = {"exit 7\r"},
       .shows = {{"RUN started=1 error=0 status=7 signal=0;"},
                 {kProbeReady},
                 {.text = "╔", .row = glyph_row(0xC9), .col = glyph_col(0xC9)}},
       .hides = {{"out-42"}}},
  };
  ASSERT_TRUE(play(pty, steps));
  // Keypad transmit mode is set again for the terminfo key sequences.
  EXPECT_GE(count(pty.output(), "\033[?1h\033="), 2);
  pty.press(Key::kF1);
  EXPECT_TRUE(pty.wait_for_text(key_echo(2, platform::scan_key(59))))
      << pty.dump();
  pty.type("Q");
  EXPECT_EQ(pty.wait_exit(), 157);
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

// As on the PC, where parent and child share the screen: what the child
// left stays until the parent draws again.
TEST(ChildProgram, ItsLastScreenStaysUntilTheParentDraws) {
  Pty pty({probe_path(), "/bin/sh"}, {.env = {"PS1=child$ "}});
  const Scenario steps = {
      kReady,
      {.what = "the child", .keys = {"R"}, .shows = {{"child$"}}},
      // Time for a repaint that should not come.
      {.what = "the child's last screen, staying",
       .keys = {"clear; echo left-behind; exit 99\r"},
       .shows = {{"left-behind"}},
       .hides = {{kProbeReady}},
       .watch_ms = 300},
      // The probe shows the key: its whole screen comes back.
      {.what = "the parent's screen",
       .keys = {"a"},
       .shows = {{key_echo(2, 'a')},
                 {kProbeReady},
                 {.text = "█", .row = glyph_row(0xDB), .col = glyph_col(0xDB)}},
       .hides = {{"left-behind"}}},
  };
  ASSERT_TRUE(play(pty, steps));
}

// The stop reaches the child too; the parent ends by it once the child has
// gone, and the terminal is as before.
TEST(ChildProgram, StopSignalWhileItRunsEndsTheParentAfterIt) {
  Pty pty({probe_path(), "/bin/sh"}, {.env = {"PS1=child$ "}});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  pty.type("P");
  ASSERT_TRUE(pty.wait_for_text("child$")) << pty.dump();
  pty.kill(SIGTERM);  // an interactive shell ignores it
  pty.type("exit 0\r");
  EXPECT_EQ(pty.wait_exit(), 128 + SIGTERM) << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

TEST(ChildProgram, MissingFileIsNotStarted) {
  Pty pty({probe_path(), "/nonexistent/program"});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  pty.type("P");
  EXPECT_TRUE(pty.wait_for_text("RUN started=0 error=2 ")) << pty.dump();
}

}  // namespace
}  // namespace e2e
