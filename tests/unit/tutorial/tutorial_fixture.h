// Runs the Tutorial Mode program in-process on the memory backend, in a
// folder of small fixture content: question n has best answer (n - 1) % 4 + 1,
// letters A to D when n is odd and F to J when even, topic = passage.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/golden_screen.h"
#include "tests/support/score_files.h"
#include "tests/unit/content_files/fixture_program_test.h"
#include "tutorial/zeb_rt.h"

namespace tutorial_testing {

using testing_support::parse_scores;
using testing_support::screen_is;
using testing_support::WrittenScores;

// Screen places of the tutorial frame.
constexpr int kNumberRow = 10, kNumberCol = 13;
constexpr int kBarRow = 22;
constexpr int kBracketRow = 23;
constexpr int kMarkCols[] = {3, 10, 17, 24};
constexpr int kQuestionRow = 11, kQuestionCol = 3;  // window 1's first cell
constexpr int kTableRow = 14, kTableCol = 11;       // window 6's first cell
// Window 6, the session status box, frame included.
constexpr testing_support::Region kStatusBox{.top = 13,
                                             .bottom = 24,
                                             .left = 10,
                                             .right = 62};

using testing_support::scan;

inline int best_of(int number) {
  return (number - 1) % 4 + 1;
}
inline int letter_set_of(int number) {
  return number % 2 == 1 ? 0 : 1;
}
// The key of choice c (1 to 4) of question n.
inline char letter(int number, int choice) {
  static const char kLetters[2][5] = {"abcd", "fghj"};
  return kLetters[letter_set_of(number)][choice - 1];
}

inline std::string score_file(const std::string& answers, int status = 0) {
  return testing_support::score_file_text(
      {answers, 2100, status, 99, "Ann Lee"});
}

class TutorialTest : public content_fixture::FixtureProgramTest {
 protected:
  TutorialTest()
      : FixtureProgramTest(
            tutorial::run,
            {.number_row = kNumberRow,
             .number_col = kNumberCol,
             .number_width = 4,
             .mark_row = kBracketRow,
             .mark_cols = {std::begin(kMarkCols), std::end(kMarkCols)}}) {}

  void SetUp() override {
    FixtureProgramTest::SetUp();
    write_content();
    write_scores(score_file(""));
  }

  // The model's files; hint files only as a test writes them.
  void write_content() {
    write_model();
    for (int p = 1; p <= 4; ++p) {
      std::remove(("zebr0" + std::to_string(p) + ".hnt").c_str());
    }
  }
  // Kept for restart().
  void write_scores(const std::string& text) {
    initial_scores = text;
    FixtureProgramTest::write_scores(text);
  }
  ino_t score_inode() const {
    struct stat st {};
    return ::stat(kScoreFileName, &st) == 0 ? st.st_ino : 0;
  }

  // Help page 0 closes with the Space bar.
  platform::MemoryBackend& start() { return screen.key(keys::kSpace); }
  // Another run from the score file the test wrote: each first pick of the
  // run before was saved.
  platform::MemoryBackend& restart() {
    dir.write(kScoreFileName, initial_scores);
    return start();
  }

  // Window 1's first two cells on the row of choice c (1 to 4) of the
  // question on screen, n its number.
  std::string choice_mark(int number, int choice) const {
    return screen.text_at(kQuestionRow + record(number).rows[choice - 1],
                          kQuestionCol, 2);
  }
  int choice_mark_attr(int number, int choice) const {
    return screen.attr_at(kQuestionRow + record(number).rows[choice - 1],
                          kQuestionCol);
  }
  // A topic's row of the results table: questions, try 1, try 2.
  std::string table_row(int topic) const {
    return screen.text_at(kTableRow + topic + 2, kTableCol, 42);
  }

  std::string initial_scores;
};

}  // namespace tutorial_testing
