// Runs the Test Mode program in-process on the memory backend, in a folder
// that holds copies of the shipped content files and a score file made up
// for the test.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/score_file.h"
#include "platform/memory_backend.h"
#include "question/sitting.h"
#include "test_mode/zeb_r.h"
#include "tests/support/content_files.h"
#include "tests/support/score_files.h"
#include "tests/support/temp_dir.h"
#include "windows/windows.h"

namespace test_mode_testing {

// Screen places of the Test Mode frame.
constexpr int kClockRow = 1, kClockCol = 56;
constexpr int kNumberRow = 10, kNumberCol = 13;
constexpr int kMarkRow = 23;
constexpr int kMarkCols[] = {3, 9, 15, 21, 27};
constexpr int kMessageRow = 18, kMessageCol = 11;
constexpr int kStripRow = 3, kStripCol = 4, kStripWidth = 71;

inline int scan(int code) {
  return platform::scan_key(code);
}

using testing_support::parse_scores;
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

class TestModeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& name :
         testing_support::question_program_files("zeb_r.hlp")) {
      dir.copy_data(name);
    }
    write_scores(score_file(""));
  }

  void write_scores(const std::string& text) {
    dir.write(kScoreFileName, text);
  }
  std::string scores_text() const { return dir.read(kScoreFileName); }
  WrittenScores scores() const { return parse_scores(scores_text()); }

  // Runs to the end and returns the exit code.
  int run() { return platform::run_to_exit(test_mode::run); }
  // Runs until the script is used up and the program waits for a key.
  void run_until_waiting() {
    EXPECT_THROW(test_mode::run(), platform::ScriptEnded);
  }

  // The instructions page closes with the Space bar.
  platform::MemoryBackend& start() { return screen.key(keys::kSpace); }

  int question_on_screen() const {
    return std::atoi(screen.text_at(kNumberRow, kNumberCol, 2).c_str());
  }
  // Position 0 (SKIP) to 4 of the mark, or -1 when none is drawn.
  int mark_position() const {
    int found = -1;
    for (int i = 0; i < 5; ++i) {
      if (screen.char_at(kMarkRow, kMarkCols[i]) == 'X') {
        if (found >= 0) {
          return -2;  // more than one mark
        }
        found = i;
      }
    }
    return found;
  }
  std::string clock_text() const {
    return screen.text_at(kClockRow, kClockCol, 16);
  }
  std::string message() const {
    return screen.text_at(kMessageRow, kMessageCol, 34);
  }
  std::string strip_row(int row) const {
    return screen.text_at(kStripRow + row, kStripCol, kStripWidth);
  }
  int16_t answer(int question) const {
    return question::sitting.score.answers[question - 1];
  }

  platform::MemoryBackend screen;
  testing_support::TempDir dir;
};

}  // namespace test_mode_testing
