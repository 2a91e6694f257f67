// Runs the Tutorial Mode program in-process on the memory backend, in a
// folder of small fixture content: question n has best answer (n - 1) % 4 + 1,
// letters A to D when n is odd and F to J when even, topic = passage.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/score_file.h"
#include "platform/memory_backend.h"
#include "question/sitting.h"
#include "tests/support/score_files.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/content_files/content_fixture.h"
#include "tutorial/zeb_rt.h"
#include "windows/windows.h"

namespace tutorial_testing {

using testing_support::parse_scores;
using testing_support::WrittenScores;

// Screen places of the tutorial frame.
constexpr int kNumberRow = 10, kNumberCol = 13;
constexpr int kBarRow = 22;
constexpr int kBracketRow = 23;
constexpr int kMarkCols[] = {3, 10, 17, 24};
constexpr int kQuestionRow = 11, kQuestionCol = 3;  // window 1's first cell
constexpr int kTableRow = 14, kTableCol = 11;       // window 6's first cell

inline int scan(int code) {
  return platform::scan_key(code);
}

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

class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = content_fixture::good_model();
    write_content();
    write_scores(score_file(""));
  }
  void TearDown() override { reset_windows(); }

  // The model's files; hint files only as a test writes them.
  void write_content() {
    content_fixture::write_folder(
        dir.path(), content_fixture::render_bytes(
                        content_fixture::render_lines(model), model));
    for (int p = 1; p <= 4; ++p) {
      std::remove(("zebr0" + std::to_string(p) + ".hnt").c_str());
    }
  }
  void write_scores(const std::string& text) {
    initial_scores = text;
    dir.write(kScoreFileName, text);
  }
  std::string scores_text() const { return dir.read(kScoreFileName); }
  WrittenScores scores() const { return parse_scores(scores_text()); }
  ino_t score_inode() const {
    struct stat st {};
    return ::stat(kScoreFileName, &st) == 0 ? st.st_ino : 0;
  }

  int run() { return platform::run_to_exit(tutorial::run); }
  void run_until_waiting() {
    EXPECT_THROW(tutorial::run(), platform::ScriptEnded);
  }
  // Help page 0 closes with the Space bar.
  platform::MemoryBackend& start() { return screen.key(keys::kSpace); }
  // Another run from the score file the test wrote: each first pick of the
  // run before was saved.
  platform::MemoryBackend& restart() {
    dir.write(kScoreFileName, initial_scores);
    return start();
  }

  int question_on_screen() const {
    return std::atoi(screen.text_at(kNumberRow, kNumberCol, 4).c_str());
  }
  // Position 0 to 3 of the "X" on the bracket line, -1 none, -2 several.
  int mark_position() const {
    int found = -1;
    for (int i = 0; i < 4; ++i) {
      if (screen.char_at(kBracketRow, kMarkCols[i]) == 'X') {
        if (found >= 0) {
          return -2;
        }
        found = i;
      }
    }
    return found;
  }
  // Window 1's first two cells on the row of choice c (1 to 4) of the
  // question on screen, n its number.
  std::string choice_mark(int number, int choice) const {
    int row = model.questions[(number - 1) / 10 + 1]
                  .records[(number - 1) % 10]
                  .rows[choice - 1];
    return screen.text_at(kQuestionRow + row, kQuestionCol, 2);
  }
  int choice_mark_attr(int number, int choice) const {
    int row = model.questions[(number - 1) / 10 + 1]
                  .records[(number - 1) % 10]
                  .rows[choice - 1];
    return screen.attr_at(kQuestionRow + row, kQuestionCol);
  }
  // A topic's row of the results table: questions, try 1, try 2.
  std::string table_row(int topic) const {
    return screen.text_at(kTableRow + topic + 2, kTableCol, 42);
  }
  int16_t answer(int question) const {
    return question::sitting.score.answers[question - 1];
  }
  content_fixture::Record& record_of(int number) {
    return model.questions[(number - 1) / 10 + 1].records[(number - 1) % 10];
  }

  content_fixture::Model model;
  std::string initial_scores;
  platform::MemoryBackend screen;
  testing_support::TempDir dir;
};

}  // namespace tutorial_testing
