// A question program (Test Mode, Tutorial Mode, Explanation Mode) run
// in-process on the memory backend, in a folder of its own: the two ways of
// running it, its score file, and the places on its screen that every test
// of such a program reads. Each program's fixture adds its content and its
// own places.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "formats/score_file.h"
#include "platform/memory_backend.h"
#include "question/sitting.h"
#include "tests/support/memory_screen_test.h"
#include "tests/support/score_files.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

inline int scan(int code) {
  return platform::scan_key(code);
}

// Where a program shows the question's number, and the row and columns of
// the cells that hold its mark ("X"); no columns where it draws no mark.
struct QuestionPlaces {
  int number_row = 10;
  int number_col = 13;
  int number_width = 2;
  int mark_row = 23;
  std::vector<int> mark_cols;
};

class QuestionProgramTest : public MemoryScreenTest {
 protected:
  QuestionProgramTest(void (*program)(), QuestionPlaces places)
      : program_(program), places_(std::move(places)) {}

  // Runs to the end and returns the exit code.
  int run() { return platform::run_to_exit(program_); }
  // Runs until the script is used up and the program waits for a key.
  void run_until_waiting() { EXPECT_THROW(program_(), platform::ScriptEnded); }

  void write_scores(const std::string& text) const {
    dir.write(kScoreFileName, text);
  }
  std::string scores_text() const { return dir.read(kScoreFileName); }
  WrittenScores scores() const { return parse_scores(scores_text()); }
  // The program's answer code of question n (1 to 40) as it holds it.
  int16_t answer(int question) const {
    return question::sitting.score.answers[question - 1];
  }

  int question_on_screen() const {
    return std::atoi(screen
                         .text_at(places_.number_row, places_.number_col,
                                  places_.number_width)
                         .c_str());
  }
  // The position (0 on) of the mark, -1 when none is drawn, -2 when more
  // than one is.
  int mark_position() const {
    int found = -1;
    for (size_t i = 0; i < places_.mark_cols.size(); ++i) {
      if (screen.char_at(places_.mark_row, places_.mark_cols[i]) == 'X') {
        if (found >= 0) {
          return -2;
        }
        found = static_cast<int>(i);
      }
    }
    return found;
  }

  TempDir dir;

 private:
  void (*program_)();
  QuestionPlaces places_;
};

}  // namespace testing_support
