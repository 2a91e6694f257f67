// Stop signals: inside the question loop they end the test as Esc does;
// before it they end the program as the signal would.
#include <csignal>
#include <ostream>
#include <string>

#include "tests/unit/test_mode/test_mode_fixture.h"

namespace test_mode_testing {
namespace {

// Puts a stop signal into the scripted keys and waits, then checks the exit code together with the
// score file. Once a question has been reached, the run must give EXIT_NORMAL and a written file.
// On the instructions page or at a finished test it must give 128 plus the signal number, with the
// file's text unchanged.
struct SignalCase {
  const char* what;
  int number;
};

void PrintTo(const SignalCase& c, std::ostream* out) {
  *out << c.what;
}

class StopInTheLoop : public TestModeFixture,
                      public ::testing::WithParamInterface<SignalCase> {};

// The file starts with status 0 and 2100 seconds. The "b" stores code 2, and 100 seconds later the
// signal writes 2100 - 100 = 2000 and status 1.
TEST_P(StopInTheLoop, WritesAsEscWould) {
  write_scores(score_file("", 2100, 0, 99));
  start().keys("b").wait_seconds(100).signal(GetParam().number);
  EXPECT_EQ(run(), EXIT_NORMAL) << GetParam().what;
  WrittenScores s = scores();
  EXPECT_EQ(s.line2, "2000") << GetParam().what;
  EXPECT_EQ(s.line3, "2000") << GetParam().what;
  EXPECT_EQ(s.status, "1") << GetParam().what;
  EXPECT_EQ(s.reserved, "99") << GetParam().what;
  EXPECT_EQ(s.answers, "2" + std::string(39, '0')) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table,
                         StopInTheLoop,
                         ::testing::Values(SignalCase{"SIGHUP", SIGHUP},
                                           SignalCase{"SIGTERM", SIGTERM},
                                           SignalCase{"SIGINT", SIGINT}));

TEST_F(TestModeFixture, SignalWritesTheSameFileAsEsc) {
  const int64_t started = screen.clock_ms;
  write_scores(score_file("19", 1800, 1, 99));
  // The half second matters: Esc saves the latest poll's seconds, a signal those of its own
  // moment. After a whole number of seconds the two files would differ by one.
  start().keys("c").wait_ms(42'500).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  const std::string by_esc = scores_text();

  // The second run needs the same clock and the same file, so that only the way of ending differs.
  screen.clock_ms = started;
  write_scores(score_file("19", 1800, 1, 99));
  start().keys("c").wait_ms(42'500).signal(SIGHUP);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores_text(), by_esc);
}

TEST_F(TestModeFixture, SignalTakesTheSecondsOfThatMoment) {
  // Inside a help page no poll runs, yet the seconds up to the signal count.
  start().wait_seconds(5).key(platform::scan_key(keys::kF1)).wait_seconds(50);
  screen.signal(SIGHUP);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().line2, "2045");
  EXPECT_EQ(scores().status, "1");
}

// No poll runs inside the help page, so the deadline passes unnoticed until the signal. With 20
// seconds left and 30 waited, the result is held at 0000, not negative.
TEST_F(TestModeFixture, SignalAfterTheDeadlineCountsAsExpired) {
  write_scores(score_file("", 20));
  start().key(platform::scan_key(keys::kF1)).wait_seconds(30).signal(SIGTERM);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().line2, "0000");
  EXPECT_EQ(scores().status, "4");
}

// The "h" answers question 40 and opens the box, where the clock still counts: 2100 - 10 = 2090.
TEST_F(TestModeFixture, SignalInTheEndOfTestBoxWritesStatus4) {
  write_scores(score_file(std::string(39, '1')));
  start().keys("h").wait_seconds(10).signal(SIGHUP);
  EXPECT_EQ(run(), EXIT_NORMAL);
  WrittenScores s = scores();
  EXPECT_EQ(s.status, "4");
  EXPECT_EQ(s.line2, "2090");
  EXPECT_EQ(s.answers, std::string(39, '1') + "3");
}

TEST_F(TestModeFixture, SignalInTheTimeExpiredBoxWritesStatus4Again) {
  write_scores(score_file("", 3));
  start().wait_seconds(4).signal(SIGHUP);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().status, "4");
}

// Without start() the instructions page stays open, so the signal comes before the question loop.
TEST_F(TestModeFixture, SignalOnTheInstructionsPageEndsAsTheSignalWould) {
  const std::string file = score_file("1", 1000, 1, 99);
  write_scores(file);
  screen.wait_seconds(3).signal(SIGHUP);
  EXPECT_EQ(run(), 128 + SIGHUP);
  EXPECT_EQ(scores_text(), file);
}

// Skip codes (9) count as set too, so forty of them make a finished test.
TEST_F(TestModeFixture, SignalAtTestCompletedEndsAsTheSignalWould) {
  const std::string file = score_file(std::string(40, '9'), 1000, 4, 99);
  write_scores(file);
  start().signal(SIGTERM);
  EXPECT_EQ(run(), 128 + SIGTERM);
  EXPECT_EQ(scores_text(), file);
}

}  // namespace
}  // namespace test_mode_testing
