// Explanation Mode on a real terminal, started from the menu's option C
// after a finished test: a selection, a few questions with the choice
// window and the explanation, back to the options, and Esc to the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"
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

  int question_shown(const Pty& pty) const {
    std::string row = pty.row_text(10);
    size_t at = row.find("QUESTION:");
    return at == std::string::npos ? 0 : std::atoi(row.c_str() + at + 10);
  }
  bool waits_for_question(Pty& pty, int number) {
    return pty.wait_until([&] { return question_shown(pty) == number; });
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
  ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> START", kTitleWaitMs))
      << pty.dump();
  pty.type(" ");
  ASSERT_TRUE(pty.wait_for_text("STATUS:  Test Mode completed")) << pty.dump();
  pty.type("c");

  // The introduction, then the option selection.
  ASSERT_TRUE(pty.wait_for_text("Help line 3 of zeb_rx.hlp.")) << pty.dump();
  EXPECT_TRUE(pty.contains("ZEB READING - [Explanation Mode]")) << pty.dump();
  pty.type(" ");
  ASSERT_TRUE(pty.wait_for_text("<F5> to Examine INCORRECT Answers"))
      << pty.dump();
  pty.press(Key::kF5);
  ASSERT_TRUE(pty.wait_for_text("<F3> -  Start at Question 11")) << pty.dump();
  pty.press(Key::kF3);

  // The search passes over 11 and 12 to the wrong answer of question 13.
  ASSERT_TRUE(waits_for_question(pty, 13)) << pty.dump();
  EXPECT_EQ(pty.find_row("STUDENT: Rosa Diaz"), 1) << pty.dump();
  EXPECT_EQ(pty.find_row("MY CHOICE | BEST ANSWER"), 20) << pty.dump();
  EXPECT_TRUE(pty.contains("Line 2 of fixture passage 2.")) << pty.dump();
  EXPECT_EQ(pty.cell(21, 31).fg, kLightRed) << pty.dump();
  pty.press(Key::kF5);
  ASSERT_TRUE(pty.wait_for_text(" MY CHOICE: ")) << pty.dump();
  // The window's title stands above its text, the key line below it.
  EXPECT_LT(pty.find_row(" EXPLANATION "), pty.find_row(" MY CHOICE: "))
      << pty.dump();
  EXPECT_TRUE(pty.contains(" BEST ANSWER: ")) << pty.dump();
  int best_row = pty.find_row(" BEST ANSWER: ");
  EXPECT_EQ(pty.cell(best_row + 1, 4).fg, kLightGreen) << pty.dump();

  // On to the skipped question 16; back with F3 to 13.
  pty.type(" ");
  ASSERT_TRUE(waits_for_question(pty, 16)) << pty.dump();
  EXPECT_FALSE(pty.contains(" MY CHOICE: ")) << pty.dump();
  EXPECT_TRUE(pty.contains("skipped")) << pty.dump();
  pty.press(Key::kF3);
  ASSERT_TRUE(waits_for_question(pty, 13)) << pty.dump();

  // Esc: the options again; Esc there: the menu.
  pty.press(Key::kEsc);
  ASSERT_TRUE(pty.wait_for_text("<F1> to Examine ALL Questions")) << pty.dump();
  pty.press(Key::kEsc);
  ASSERT_TRUE(pty.wait_for_text("STATUS:  Test Mode completed")) << pty.dump();
  EXPECT_FALSE(pty.contains("OPTION SELECTION")) << pty.dump();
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
  ASSERT_TRUE(pty.wait_for_text("Help line 3 of zeb_rx.hlp.")) << pty.dump();
  pty.type(" ");
  ASSERT_TRUE(pty.wait_for_text("<F5> to Examine INCORRECT Answers"))
      << pty.dump();
  pty.press(Key::kF5);
  ASSERT_TRUE(pty.wait_for_text("<F1> -  Start from beginning")) << pty.dump();
  // Questions 1 to 10 are right: the search passes them, then loads
  // zebr02.dat on its way to question 13.
  pty.press(Key::kF1);
  ASSERT_TRUE(pty.wait_for_text("S E A R C H I N G", 1000)) << pty.dump();
  EXPECT_EQ(question_shown(pty), 0) << pty.dump();
  ASSERT_TRUE(waits_for_question(pty, 13)) << pty.dump();
  EXPECT_FALSE(pty.contains("S E A R C H I N G")) << pty.dump();
  pty.press(Key::kEsc);
  ASSERT_TRUE(pty.wait_for_text("<F1> to Examine ALL Questions")) << pty.dump();
  pty.press(Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
}

}  // namespace
}  // namespace e2e
