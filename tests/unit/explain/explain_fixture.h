// Runs Explanation Mode in-process on the memory backend, in a folder of
// fixture content (tests/unit/content_files/content_fixture) and a score
// file of the test's answers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "explain/zeb_rx.h"
#include "tests/unit/content_files/fixture_program_test.h"
#include "tests/unit/explain/explain_content.h"

namespace explain_testing {

using content_fixture::Record;

// Screen places of the Explanation Mode screen.
constexpr int kNumberRow = 10, kNumberCol = 14;
constexpr int kChoiceRow = 21, kSkippedCol = 28;
constexpr int kStripRow = 3, kStripCol = 4;
constexpr int kOptionRow = 11, kOptionCol = 19;  // inside of window 8
constexpr int kNoticeRow = 19, kNoticeCol = 11;
constexpr int kExplainBottom = 19, kExplainCol = 4;

using testing_support::scan;

class ExplainFixture : public content_fixture::FixtureProgramTest {
 protected:
  // The mark of this program is the best answer's reverse letter, not an X.
  ExplainFixture()
      : FixtureProgramTest(explain_mode::run,
                           {.number_row = kNumberRow,
                            .number_col = kNumberCol,
                            .number_width = 2,
                            .mark_cols = {}}) {}

  void SetUp() override {
    FixtureProgramTest::SetUp();
    use_own_texts(model);
  }

  // Gives choice c (1 to 4) of the question n plain lines "q<q> c<c> <i>".
  void explanation(int question, int c, int n) {
    std::vector<std::string>& lines =
        record(question).explanation[static_cast<size_t>(c - 1)];
    lines.clear();
    for (int i = 1; i <= n; ++i) {
      lines.push_back("q" + std::to_string(question) + " c" +
                      std::to_string(c) + " " + std::to_string(i));
    }
  }
  static std::string explanation_line(int question, int c, int i) {
    return "q" + std::to_string(question) + " c" + std::to_string(c) + " " +
           std::to_string(i);
  }
  // The answer codes: every answer the best one, then the test's changes.
  std::string all_correct() {
    std::string codes;
    for (int q = 1; q <= 40; ++q) {
      codes += static_cast<char>('0' + record(q).best);
    }
    return codes;
  }
  // A code that is a choice but not the best answer.
  int wrong(int question) { return record(question).best % 4 + 1; }
  void answer(int question, int code) {
    answers[static_cast<size_t>(question - 1)] = static_cast<char>('0' + code);
  }
  std::string score_file() const {
    return "Test Student\r\n1234\r\n1234\r\n4\r\n99\r\n" + answers;
  }
  void write_folder() {
    write_model(edit_lines);
    dir.write(kScoreFileName, score_file());
  }

 public:
  // Keys are added to one script that every run plays from the start, so a
  // test can look at the screen after each step.
  ExplainFixture& press(int key) {
    script.push_back(key);
    return *this;
  }
  ExplainFixture& press_scan(int code) { return press(scan(code)); }
  // The introduction, then the examine and start keys (F1 to F7).
  ExplainFixture& begin(int examine, int start) {
    return press(keys::kSpace).press_scan(examine).press_scan(start);
  }

 protected:
  void run_until_waiting() {
    load_script();
    FixtureProgramTest::run_until_waiting();
  }
  int run() {
    load_script();
    return FixtureProgramTest::run();
  }
  void load_script() {
    write_folder();
    while (screen.script_left() > 0) {
      screen.take_key();
    }
    for (int key : script) {
      screen.key(key);
    }
  }

  std::string notice() const {
    return screen.text_at(kNoticeRow, kNoticeCol, 34);
  }
  std::string option_row(int row) const {
    return screen.text_at(kOptionRow + row, kOptionCol, 40);
  }
  std::string strip_row(int row) const {
    return screen.text_at(kStripRow + row, kStripCol, 30);
  }
  // Window 2's text row r (0 at the top) for an explanation of `rows` rows.
  std::string explain_row(int rows, int r, int length) const {
    return screen.text_at(kExplainBottom - rows + r, kExplainCol, length);
  }
  // The whole screen, characters and attributes.
  std::string snapshot() const {
    std::string cells;
    for (int row = 0; row < 25; ++row) {
      for (int col = 0; col < 80; ++col) {
        cells += static_cast<char>(screen.char_at(row, col));
        cells += static_cast<char>(screen.attr_at(row, col));
      }
    }
    return cells;
  }

  std::string answers = std::string(40, '0');
  std::vector<int> script;
  // Changes to the rendered files, line by line.
  std::function<void(content_fixture::Lines&)> edit_lines;
};

}  // namespace explain_testing
