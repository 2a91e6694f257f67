// Explanation Mode on a real terminal, started from the menu's option C
// after a finished test: a selection, a few questions with the choice
// window and the explanation, back to the options, and Esc to the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"
#include "tests/e2e/scenario.h"
#include "tests/e2e/slow_calls.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/content_files/content_fixture.h"
#include "tests/unit/explain/explain_content.h"

namespace e2e {
namespace {

// Light red and light green, attributes 12 and 10, on a terminal of
// sixteen colours.
constexpr int kLightRed = 9;
constexpr int kLightGreen = 10;

class ExplainFromMenu : public testing::Test {
 protected:
  void SetUp() override {
    model = content_fixture::good_model();
    explain_testing::use_own_texts(model);
    // Every answer the best one but questions 13 (a wrong choice) and 16
    // (skipped).
    for (int k = 1; k <= 4; ++k) {
      for (const content_fixture::Record& r : model.questions[k].records) {
        answers += static_cast<char>('0' + r.best);
      }
    }
    answers[12] = static_cast<char>('0' + (answers[12] - '0') % 4 + 1);
    answers[15] = '9';
    model.score = "Rosa Diaz\r\n0754\r\n0754\r\n4\r\n99\r\n" + answers;
    content_fixture::write_folder(
        dir.path(), content_fixture::render_bytes(
                        content_fixture::render_lines(model), model));
    // The menu opens with the logo picture; a fast clock keeps its five
    // seconds short.
    dir.copy_data("zeblogo.pic");
  }

  content_fixture::Model model;
  std::string answers;
  testing_support::TempDir dir;
};

TEST_F(ExplainFromMenu, ReviewTheIncorrectAnswersAndGoBack) {
  PtyOptions options;
  options.cwd = dir.path();
  options.env = menu_clock_env();
  Pty pty({bin_dir() + "/menu"}, options);
  const Scenario steps = {
      {.what = "the title screen",
       .shows = {{"<SPACE BAR> START"}},
       .wait_ms = kTitleWaitMs},
      {.what = "the menu",
       .keys = {" "},
       .shows = {{"STATUS:  Test Mode completed"}}},
      // The introduction, then the option selection.
      {.what = "the introduction",
       .keys = {"c"},
       .shows = {{"Help line 3 of zeb_rx.hlp."},
                 {"ZEB READING - [Explanation Mode]"}}},
      {.what = "the options",
       .keys = {" "},
       .shows = {{"<F5> to Examine INCORRECT Answers"}}},
      {.what = "where to start",
       .keys = {Key::kF5},
       .shows = {{"<F3> -  Start at Question 11"}}},
      // The search passes over 11 and 12 to the wrong answer of question
      // 13, its letter in light red.
      {.what = "question 13",
       .keys = {Key::kF3},
       .shows = {{"QUESTION:  13", 10},
                 {"STUDENT: Rosa Diaz", 1},
                 {"MY CHOICE | BEST ANSWER", 20},
                 {"Line 2 of fixture passage 2."},
                 {.text = "B", .row = 21, .col = 31, .fg = kLightRed}}},
      // The window's title stands above its text, the key line below it;
      // the best answer's explanation in light green.
      {.what = "the explanation",
       .keys = {Key::kF5},
       .shows =
           {{" MY CHOICE: ", 10},
            {" EXPLANATION ", 9},
            {" BEST ANSWER: ", 15},
            {.text = "Why choice 1", .row = 16, .col = 4, .fg = kLightGreen}}},
      // On to the skipped question 16; back with F3 to 13.
      {.what = "the skipped question 16",
       .keys = {" "},
       .shows = {{"QUESTION:  16", 10}, {"skipped"}},
       .hides = {{" MY CHOICE: "}}},
      {.what = "back to question 13",
       .keys = {Key::kF3},
       .shows = {{"QUESTION:  13", 10}}},
      // Esc: the options again; Esc there: the menu.
      {.what = "the options again",
       .keys = {Key::kEsc},
       .shows = {{"<F1> to Examine ALL Questions"}}},
      {.what = "the menu again",
       .keys = {Key::kEsc},
       .shows = {{"STATUS:  Test Mode completed"}},
       .hides = {{"OPTION SELECTION"}}}};
  ASSERT_TRUE(play(pty, steps));
  pty.press(Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
  EXPECT_EQ(dir.read("sr_zeb.dat"), model.score);
}

// A search that passes into the next passage shows its cover before it
// loads that passage's question file, here held 1.5 s at its opening.
TEST_F(ExplainFromMenu, TheSearchCoverShowsBeforeTheNextFileLoads) {
  if (!have_strace()) {
    GTEST_SKIP() << kNoStrace;
  }
  PtyOptions options;
  options.cwd = dir.path();
  options.prefix = slowed_calls_on("zebr02.dat", "open,openat", 1500000);
  Pty pty({bin_dir() + "/zeb_rx"}, options);
  const Scenario steps = {
      {.what = "the introduction", .shows = {{"Help line 3 of zeb_rx.hlp."}}},
      {.what = "the options",
       .keys = {" "},
       .shows = {{"<F5> to Examine INCORRECT Answers"}}},
      {.what = "where to start",
       .keys = {Key::kF5},
       .shows = {{"<F1> -  Start from beginning"}}},
      // Questions 1 to 10 are right: the search passes them, then loads
      // zebr02.dat on its way to question 13.
      {.what = "the search cover",
       .keys = {Key::kF1},
       .shows = {{"S E A R C H I N G"}},
       .hides = {{"QUESTION:", 10}},
       .wait_ms = 1000},
      {.what = "question 13",
       .shows = {{"QUESTION:  13", 10}},
       .hides = {{"S E A R C H I N G"}}},
      {.what = "the options again",
       .keys = {Key::kEsc},
       .shows = {{"<F1> to Examine ALL Questions"}}}};
  ASSERT_TRUE(play(pty, steps));
  pty.press(Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
}

}  // namespace
}  // namespace e2e
