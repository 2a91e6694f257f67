// The real zeb_rs on a pseudo-terminal, in a folder with its data files,
// printing on the default destination of a throwaway spooler whose printer
// is a loopback socket that the test reads back.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/score/case_name.h"

#include "tests/e2e/pty.h"
#include "tests/e2e/slow_calls.h"
#include "tests/support/golden_report.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/printer/throwaway_spooler.h"

namespace {

using spooler_test::ByteCatcher;
using spooler_test::NoSpooler;
using spooler_test::StalledSpooler;
using spooler_test::ThrowawaySpooler;

constexpr int kJobWaitMs = 15000;
// Attribute 4, PC red, is colour 1 on the terminal.
constexpr int kAnsiRed = 1;

const std::string kKey = "3142241341231432413224133142134231241342";
// 7 right in topic 1, all of topic 2, none of topic 3, one of topic 4.
const std::string kRight =
    "1111111000"
    "1111111111"
    "0000000000"
    "1000000000";

const std::string kHelp =
    "  2  4  0  0  0  0  0  0  0  3  5  0  0  0  0  0  0  0\r\n"
    "INTRODUCTION PAGE\r\n"
    "press F9 for the keys\r\n"
    "KEYS PAGE\r\n"
    "Esc leaves\r\n";

// The table as the score screen shows it, screen rows 9 to 12 from column 1.
const std::vector<std::string> kScreenTable = {
    "  Prose Fiction                       10         7       70.0     ",
    "  Humanities                          10        10      100.0     ",
    "  Social Studies                      10         0        0.0     ",
    "  Natural Sciences                    10         1       10.0     ",
};

std::string answers() {
  std::string codes;
  for (size_t q = 0; q < kKey.size(); ++q) {
    codes += kRight[q] == '1' ? kKey[q]
                              : static_cast<char>('1' + (kKey[q] - '0') % 4);
  }
  return codes;
}

class ZebRsPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    // A destination named in the environment would win over the default.
    ::unsetenv("LPDEST");
    ::unsetenv("PRINTER");
    write_name("Ann Lee");
    dir.write("zeb_rs.hlp", kHelp);
    dir.write("zr_zeb.dat", "ZEB READING answer key\r\n" + kKey +
                                std::string(10, '1') + std::string(10, '2') +
                                std::string(10, '3') + std::string(10, '4') +
                                "\r\n");
  }

  void write_name(const std::string& name) {
    dir.write("sr_zeb.dat",
              name + "\r\n0754\r\n0754\r\n4\r\n99\r\n" + answers());
  }

  // A spooler whose default destination prints to the catcher.
  void start_spooler() {
    spooler = std::make_unique<ThrowawaySpooler>();
    if (!spooler->ready()) {
      GTEST_SKIP() << spooler->why_not();
    }
    ASSERT_TRUE(spooler->add_raw_queue("zeb", catcher.port()));
    ASSERT_TRUE(spooler->make_default("zeb"));
  }

  // Starts zeb_rs and leaves the introduction for the score screen.
  void start_program(const std::vector<std::string>& env,
                     const std::vector<std::string>& prefix = {}) {
    pty = std::make_unique<e2e::Pty>(
        std::vector<std::string>{e2e::bin_dir() + "/zeb_rs"},
        e2e::PtyOptions{.cwd = dir.path(), .env = env, .prefix = prefix});
    ASSERT_TRUE(pty->wait_for_text("INTRODUCTION PAGE")) << pty->dump();
    pty->type(" ");
    ASSERT_TRUE(pty->wait_for_text("<ESC> EXIT :  <F9> PRINT")) << pty->dump();
  }

  void expect_score_screen() {
    for (size_t t = 0; t < kScreenTable.size(); ++t) {
      EXPECT_EQ(pty->row_cp437(9 + t).substr(1, 66), kScreenTable[t])
          << pty->dump();
    }
    EXPECT_EQ(pty->row_cp437(23).substr(1, 26), "<ESC> EXIT :  <F9> PRINT  ");
    EXPECT_EQ(pty->row_cp437(4).substr(12, 26), "Questions Correct   =   18");
  }

  void end_program() {
    pty->press(e2e::Key::kEsc);
    EXPECT_EQ(pty->wait_exit(), 157) << pty->dump();
  }

  testing_support::TempDir dir;
  ByteCatcher catcher;
  std::unique_ptr<ThrowawaySpooler> spooler;
  std::unique_ptr<e2e::Pty> pty;
};

struct NameCase {
  const char* what;
  std::string name;
  const char* report;  // the golden file's case
  friend void PrintTo(const NameCase& c, std::ostream* out) { *out << c.what; }
};

class PrintedRows : public ZebRsPrinting,
                    public ::testing::WithParamInterface<NameCase> {};

TEST_P(PrintedRows, OneF9PrintsTheThirteenRows) {
  write_name(GetParam().name);
  start_spooler();
  start_program(spooler->client_env());
  pty->press(e2e::Key::kF9);
  ASSERT_TRUE(catcher.wait_for_jobs(1, kJobWaitMs)) << pty->dump();
  const std::string paper = catcher.jobs()[0];
  EXPECT_EQ(paper, testing_support::golden_report(GetParam().report))
      << GetParam().what;
  EXPECT_EQ(paper.find('\r'), std::string::npos);
  EXPECT_EQ(paper.find('\f'), std::string::npos);
  std::vector<spooler_test::SpooledJob> jobs = spooler->jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].title, "ZEB READING score report");
  EXPECT_EQ(jobs[0].format, "text/plain");
  // The box is gone and the score screen is as it was.
  ASSERT_TRUE(pty->wait_until([&] { return !pty->contains("P R I N T"); }))
      << pty->dump();
  expect_score_screen();
  end_program();
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    PrintedRows,
    ::testing::Values(NameCase{"22 characters", "ABCDEFGHIJKLMNOPQRSTUV",
                               "22-character name, 18 right"},
                      NameCase{"23 characters", "ABCDEFGHIJKLMNOPQRSTUVW",
                               "23-character name, 18 right"}),
    score_test::CaseName());

TEST_F(ZebRsPrinting, F9TwicePrintsTwice) {
  start_spooler();
  start_program(spooler->client_env());
  pty->press(e2e::Key::kF9);
  ASSERT_TRUE(catcher.wait_for_jobs(1, kJobWaitMs)) << pty->dump();
  pty->press(e2e::Key::kF9);
  ASSERT_TRUE(catcher.wait_for_jobs(2, kJobWaitMs)) << pty->dump();
  const std::string expected =
      testing_support::golden_report("Ann Lee, 18 right");
  EXPECT_EQ(catcher.jobs(), (std::vector<std::string>{expected, expected}));
  EXPECT_EQ(spooler->jobs().size(), 2u);
  end_program();
}

enum class Trouble { kPaused, kRejecting, kNoSpooler };

struct TroubleCase {
  const char* what;
  Trouble trouble;
  const char* message;
  friend void PrintTo(const TroubleCase& c, std::ostream* out) {
    *out << c.what;
  }
};

class PrinterTrouble : public ZebRsPrinting,
                       public ::testing::WithParamInterface<TroubleCase> {};

TEST_P(PrinterTrouble, ShowsWhyAndPrintsNothing) {
  const TroubleCase& c = GetParam();
  NoSpooler none;
  if (c.trouble == Trouble::kNoSpooler) {
    start_program(none.client_env());
  } else {
    start_spooler();
    ASSERT_TRUE(spooler->run_tool(
        {c.trouble == Trouble::kPaused ? "cupsdisable" : "cupsreject", "zeb"}));
    start_program(spooler->client_env());
  }
  pty->press(e2e::Key::kF9);
  ASSERT_TRUE(pty->wait_for_text("<Space Bar to Continue>")) << pty->dump();
  const std::string message = c.message;
  EXPECT_EQ(pty->row_cp437(21).substr(28, 21),
            message + std::string(21 - message.size(), ' '))
      << pty->dump();
  EXPECT_EQ(pty->cell(21, 28 + 5).fg, kAnsiRed) << c.what;
  // Keys other than Space leave the message where it is.
  pty->type("x");
  pty->press(e2e::Key::kEnter);
  pty->press(e2e::Key::kF9);
  pty->pump(300);
  EXPECT_TRUE(pty->contains("<Space Bar to Continue>")) << pty->dump();

  pty->type(" ");
  ASSERT_TRUE(pty->wait_until([&] { return !pty->contains("PRINTER"); }))
      << pty->dump();
  expect_score_screen();
  EXPECT_FALSE(catcher.wait_for_jobs(1, 500)) << c.what;
  if (spooler) {
    EXPECT_TRUE(spooler->jobs().empty()) << c.what;
  }
  end_program();
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    PrinterTrouble,
    ::testing::Values(TroubleCase{"paused queue", Trouble::kPaused,
                                  "     PRINTER BUSY"},
                      TroubleCase{"queue rejecting jobs", Trouble::kRejecting,
                                  "     PRINTER BUSY"},
                      TroubleCase{"no spooler at all", Trouble::kNoSpooler,
                                  " PRINTER NOT SELECTED"}),
    score_test::CaseName());

// A spooler that hangs, silent or stalling in the middle of its answer: one
// F9 is over within the five seconds the spooler is given, with the busy
// message, and a stop signal while the box shows ends the program at once.
struct StallCase {
  const char* what;
  StalledSpooler::Stall stall;
  // The spooler's limit the program is started with: the real one, or one
  // shortened through the program's test setting.
  int limit_ms;
  friend void PrintTo(const StallCase& c, std::ostream* out) { *out << c.what; }
};

class StalledSpoolerF9 : public ZebRsPrinting,
                         public ::testing::WithParamInterface<StallCase> {
 protected:
  int64_t now_ms() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

// The spooler's five seconds and what the screen update may add.
constexpr int kSpoolerLimitMs = 5000;
constexpr int kScreenSlackMs = 1500;

// The environment that starts zeb_rs with the spooler's limit shortened to
// `ms`, for a test that is not about the real five seconds.
std::vector<std::string> with_spooler_limit(std::vector<std::string> env,
                                            int ms) {
  if (ms != kSpoolerLimitMs) {
    env.push_back("ZEB_TEST_SPOOLER_LIMIT_MS=" + std::to_string(ms));
  }
  return env;
}

TEST_P(StalledSpoolerF9, EndsWithinTheLimitAsBusy) {
  StalledSpooler stalled(GetParam().stall);
  ASSERT_TRUE(stalled.ready());
  start_program(with_spooler_limit(stalled.client_env(), GetParam().limit_ms));
  int64_t pressed = now_ms();
  pty->press(e2e::Key::kF9);
  ASSERT_TRUE(pty->wait_for_text("<Space Bar to Continue>",
                                 GetParam().limit_ms + kScreenSlackMs))
      << pty->dump();
  int64_t took = now_ms() - pressed;
  EXPECT_EQ(pty->row_cp437(21).substr(28, 21), "     PRINTER BUSY    ")
      << pty->dump();
  EXPECT_GE(stalled.connections(), 1);
  std::cout << "[ figures  ] " << GetParam().what << ": F9 to PRINTER BUSY in "
            << took << " ms\n";
  pty->type(" ");
  ASSERT_TRUE(pty->wait_until([&] { return !pty->contains("PRINTER"); }))
      << pty->dump();
  expect_score_screen();
  end_program();
}

TEST_P(StalledSpoolerF9, StopSignalWhilePrintingEndsAtOnce) {
  StalledSpooler stalled(GetParam().stall);
  ASSERT_TRUE(stalled.ready());
  start_program(stalled.client_env());
  pty->press(e2e::Key::kF9);
  ASSERT_TRUE(pty->wait_for_text("P R I N T I N G")) << pty->dump();
  // Well inside the spooler's wait.
  pty->pump(300);
  ASSERT_TRUE(pty->contains("P R I N T I N G")) << pty->dump();
  int64_t sent = now_ms();
  pty->kill(SIGTERM);
  EXPECT_EQ(pty->wait_exit(1000), 128 + SIGTERM) << pty->dump();
  int64_t took = now_ms() - sent;
  EXPECT_LT(took, 1000);
  EXPECT_EQ(pty->settings_now(), pty->settings_before());
  std::cout << "[ figures  ] " << GetParam().what
            << ": SIGTERM while printing ended the program in " << took
            << " ms\n";
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    StalledSpoolerF9,
    // The silent spooler waits out the real limit; the other one a
    // shortened limit.
    ::testing::Values(StallCase{"silent spooler",
                                StalledSpooler::Stall::kSilent,
                                kSpoolerLimitMs},
                      StallCase{"headers, then one byte of the body",
                                StalledSpooler::Stall::kPartialBody, 1000}),
    score_test::CaseName());

// While the spooler is slow to answer, the box says what goes on.
TEST_F(ZebRsPrinting, PrintingBoxIsOnTheScreenWhileTheSpoolerAnswers) {
  if (!e2e::have_strace()) {
    GTEST_SKIP() << e2e::kNoStrace;
  }
  NoSpooler none;
  // Every connection to the spooler waits 1.5 s before it is tried; the
  // spooler's limit is shortened to 2 s.
  start_program(with_spooler_limit(none.client_env(), 2000),
                e2e::slowed_calls("connect", 1500000));
  pty->press(e2e::Key::kF9);
  ASSERT_TRUE(pty->wait_for_text("P R I N T I N G", 1000)) << pty->dump();
  EXPECT_FALSE(pty->contains("<Space Bar to Continue>")) << pty->dump();
  ASSERT_TRUE(pty->wait_for_text("<Space Bar to Continue>", 20000))
      << pty->dump();
  pty->type(" ");
  end_program();
}

// The shipped content files work together: the score screen comes up and a
// report is printed from them.
TEST_F(ZebRsPrinting, ShippedDataFilesScoreAndPrint) {
  dir.copy_data("zeb_rs.hlp");
  dir.copy_data("zr_zeb.dat");
  dir.write("sr_zeb.dat",
            "Ann Lee\r\n2100\r\n2100\r\n4\r\n99\r\n" + std::string(40, '0'));
  start_spooler();
  pty = std::make_unique<e2e::Pty>(
      std::vector<std::string>{e2e::bin_dir() + "/zeb_rs"},
      e2e::PtyOptions{.cwd = dir.path(), .env = spooler->client_env()});
  ASSERT_TRUE(pty->wait_for_text("ZEB READING - [Score & Analysis]"))
      << pty->dump();
  pty->type(" ");
  ASSERT_TRUE(pty->wait_for_text("<ESC> EXIT :  <F9> PRINT")) << pty->dump();
  EXPECT_EQ(pty->row_cp437(4).substr(12, 26), "Questions Correct   =    0");
  pty->press(e2e::Key::kF9);
  ASSERT_TRUE(catcher.wait_for_jobs(1, kJobWaitMs)) << pty->dump();
  EXPECT_NE(catcher.jobs()[0].find("   Questions Incorrect  = 40\n"),
            std::string::npos);
  end_program();
}

}  // namespace
