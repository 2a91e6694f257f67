// The seconds of test time that each question was on the screen: summed
// over visits and sittings, with help pages and the full passage view
// counting for the question under them, saved with every score-file write,
// and a bad time file read as zeros without stopping the test.
#include <filesystem>
#include <string>
#include <vector>

#include "formats/time_file.h"
#include "tests/unit/test_mode/test_mode_fixture.h"

namespace test_mode_testing {
namespace {

using Pacing = TestModeFixture;

std::vector<int> saved_times() {
  QuestionTimes times = read_time_file(kTimeFileName);
  return std::vector<int>(times.seconds, times.seconds + kQuestionCount);
}

// The first questions' seconds, the rest 0.
std::vector<int> times_of(std::vector<int> first) {
  first.resize(kQuestionCount, 0);
  return first;
}

TEST_F(Pacing, SumsVisitsHelpAndFullViewOverTwoSittings) {
  // Sitting 1: question 1 for 10 s; question 2 with 20 s of help, 5 s,
  // 7 s of the full passage and 3 s; question 3 for 4 s, back to question 2
  // for 6 s, Esc.
  start().wait_seconds(10).keys("a");
  screen.scan(keys::kF1).wait_seconds(20).key(keys::kSpace).wait_seconds(5);
  screen.scan(keys::kHome).wait_seconds(7).scan(keys::kEnd).wait_seconds(3);
  screen.keys("f").wait_seconds(4).scan(keys::kF3).wait_seconds(6);
  screen.key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(saved_times(), times_of({10, 41, 4}));
  // The times add up to the 55 seconds the sitting used; the score file
  // keeps the latest poll's seconds, taken a second before the Esc.
  EXPECT_EQ(scores().line3, "2046");
  EXPECT_EQ(dir.read(kTimeFileName).substr(0, 14), "10\r\n41\r\n4\r\n0\r\n");

  // Sitting 2 resumes at question 3: 8 s more there, 2 s on question 4.
  screen.clock_ms += 3'600'000;  // an hour later; none of it is test time
  start().wait_seconds(8).keys("b").wait_seconds(2).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(saved_times(), times_of({10, 41, 12, 2}));
  EXPECT_EQ(scores().line3, "2037");
}

TEST_F(Pacing, EveryAnswerSavesTheTimesToo) {
  start().wait_seconds(3).keys("a").wait_seconds(4).keys("s");
  run_until_waiting();
  EXPECT_EQ(saved_times(), times_of({3, 4}));
}

TEST_F(Pacing, TheQuestionOnScreenWhenTimeRunsOutGetsTheRest) {
  write_scores(score_file("", 30));
  start().wait_seconds(12).keys("a").wait_seconds(40).key(keys::kSpace);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().status, "4");
  EXPECT_EQ(saved_times(), times_of({12, 18}));
}

TEST_F(Pacing, TheEndOfTestBoxCountsForTheLastQuestion) {
  write_scores(score_file(std::string(39, '1')));
  start().wait_seconds(5).keys("f").wait_seconds(9).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().status, "4");
  std::vector<int> expected(kQuestionCount, 0);
  expected[39] = 14;
  EXPECT_EQ(saved_times(), expected);
}

struct BadTimesCase {
  const char* what;
  std::string bytes;
  int first;  // question 1's seconds after 5 s more
};

class BadTimes : public Pacing,
                 public ::testing::WithParamInterface<BadTimesCase> {};

TEST_P(BadTimes, ReadAsZerosAndTheTestGoesOn) {
  dir.write(kTimeFileName, GetParam().bytes);
  start().wait_seconds(5).keys("a").key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().answers, "1" + std::string(39, '0'));
  EXPECT_EQ(saved_times(), times_of({GetParam().first}));
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    BadTimes,
    ::testing::Values(BadTimesCase{"empty", "", 5},
                      BadTimesCase{"short", "7\r\n", 12},
                      BadTimesCase{"non-numeric", "x7\r\nabc\r\n", 5},
                      BadTimesCase{"huge", "123456789012345\r\n", 2100},
                      BadTimesCase{"negative", "-40\r\n", 5}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (c == '-') {
          c = '_';
        }
      }
      return name;
    });

TEST_F(Pacing, ATimeFileThatCannotBeWrittenDoesNotStopTheTest) {
  std::filesystem::create_directory(dir.path() + "/" + kTimeFileName);
  start().wait_seconds(5).keys("a").wait_seconds(5).keys("g");
  screen.key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().answers, "12" + std::string(38, '0'));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/" + kTimeFileName));
}

TEST_F(Pacing, ACompletedTestWritesNoTimes) {
  write_scores(score_file(std::string(40, '1')));
  start().key(keys::kSpace);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_FALSE(dir.exists(kTimeFileName));
}

// A finished test's file that still says "in progress" is mended; the
// times of its sittings stay as they were, never rewritten as zeros.
TEST_F(Pacing, MendingAFinishedTestKeepsItsTimes) {
  const std::string times = "50\r\n81\r\n7\r\n";
  dir.write(kTimeFileName, times);
  write_scores(score_file(std::string(40, '1')));
  start().key(keys::kSpace);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kTimeFileName), times);
}

}  // namespace
}  // namespace test_mode_testing
