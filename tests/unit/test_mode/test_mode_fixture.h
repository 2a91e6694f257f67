// Runs the Test Mode program in-process on the memory backend, in a folder
// that holds copies of the shipped content files and a score file made up
// for the test.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_mode/zeb_r.h"
#include "tests/support/content_files.h"
#include "tests/support/golden_screen.h"
#include "tests/support/question_program_test.h"
#include "tests/support/score_files.h"

namespace test_mode_testing {

// Screen places of the Test Mode frame.
constexpr int kClockRow = 1, kClockCol = 56;
constexpr int kNumberRow = 10, kNumberCol = 13;
constexpr int kMarkRow = 23;
constexpr int kMarkCols[] = {3, 9, 15, 21, 27};
constexpr int kMessageRow = 18, kMessageCol = 11;
constexpr int kStripRow = 3, kStripCol = 4, kStripWidth = 71;
// The status box (window 6) with its frame, and its three rows of counts.
constexpr testing_support::Region kStatusBox{.top = 16,
                                             .bottom = 24,
                                             .left = 10,
                                             .right = 62};
constexpr testing_support::Region kStatusCounts{.top = 19,
                                                .bottom = 21,
                                                .left = 10,
                                                .right = 62};

using testing_support::parse_scores;
using testing_support::rows;
using testing_support::scan;
using testing_support::screen_is;
using testing_support::screen_text_is;
using testing_support::WrittenScores;

// A score file as the programs write it.
inline std::string score_file(const std::string& answers,
                              int seconds = 2100,
                              int status = 1,
                              int reserved = 99,
                              const std::string& name = "Test Student") {
  return testing_support::score_file_text(
      {answers, seconds, status, reserved, name});
}

class TestModeFixture : public testing_support::QuestionProgramTest {
 protected:
  TestModeFixture()
      : QuestionProgramTest(
            test_mode::run,
            {.number_row = kNumberRow,
             .number_col = kNumberCol,
             .number_width = 2,
             .mark_row = kMarkRow,
             .mark_cols = {std::begin(kMarkCols), std::end(kMarkCols)}}) {}

  void SetUp() override {
    QuestionProgramTest::SetUp();
    for (const std::string& name :
         testing_support::question_program_files("zeb_r.hlp")) {
      dir.copy_data(name);
    }
    write_scores(score_file(""));
  }

  // The instructions page closes with the Space bar.
  platform::MemoryBackend& start() { return screen.key(keys::kSpace); }

  std::string clock_text() const {
    return screen.text_at(kClockRow, kClockCol, 16);
  }
  std::string message() const {
    return screen.text_at(kMessageRow, kMessageCol, 34);
  }
  std::string strip_row(int row) const {
    return screen.text_at(kStripRow + row, kStripCol, kStripWidth);
  }
};

}  // namespace test_mode_testing
