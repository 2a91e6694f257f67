// Tutorial Mode on a real terminal, started from the menu's option D: one
// question through both tries with its hint, the score file afterwards, and
// the menu's status then.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"
#include "tests/e2e/scenario.h"
#include "tests/support/score_files.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/content_files/content_fixture.h"

namespace e2e {
namespace {

class TutorialOnTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    content_fixture::Model model = content_fixture::good_model();
    content_fixture::write_folder(
        dir.path(), content_fixture::render_bytes(
                        content_fixture::render_lines(model), model));
    dir.write("sr_zeb.dat",
              testing_support::score_file_text({"", 2100, 0, 99, "Lee Chan"}));
    dir.write("zebr01.hnt",
              "Fixture hints, passage 1\r\n"
              "#  1\r\n"
              "Reread the opening lines.\r\n"
              "Weigh what the choice leaves out.\r\n");
    // The menu opens with the logo picture; a fast clock keeps its five
    // seconds short.
    dir.copy_data("zeblogo.pic");
  }
  PtyOptions in_folder() const {
    PtyOptions options;
    options.cwd = dir.path();
    options.env = menu_clock_env();
    return options;
  }

  testing_support::TempDir dir;
};

TEST_F(TutorialOnTerminal, OneQuestionWithTheHintFromTheMenu) {
  Pty pty({bin_dir() + "/menu"}, in_folder());
  constexpr char kHint[] = "Reread the opening lines.";
  const Scenario steps = {
      {.what = "the title screen",
       .shows = {{"<SPACE BAR> START"}},
       .wait_ms = kTitleWaitMs},
      {.what = "the menu",
       .keys = {" "},
       .shows = {{"No options in progress"}}},
      {.what = "Tutorial Mode's help page",
       .keys = {"d"},
       .shows = {{"[Tutorial Mode]"}}},
      // Question 1: best answer A.
      {.what = "question 1",
       .keys = {" "},
       .shows = {{"QUESTION:   1"}, {"TOPIC: PROSE FICTION"}}},
      {.what = "a wrong first try",
       .keys = {"b"},
       .shows = {{" INCORRECT CHOICE B "}}},
      {.what = "the hint offered", .shows = {{"<F2> HINT"}}},
      // Above the question text, the explanation below it.
      {.what = "the hint",
       .keys = {Key::kF2},
       .shows = {{kHint},
                 {"Weigh what the choice leaves out.", 9},
                 {" HINT ", 7}}},
      {.what = "the hint closed", .keys = {Key::kF2}, .hides = {{kHint}}},
      {.what = "the hint again", .keys = {Key::kF2}, .shows = {{kHint}}},
      // The hint stays through the second try, which takes the best
      // answer; the question done, it closes.
      {.what = "the second try",
       .keys = {" "},
       .shows = {{"[ ] :  <F2> HINT"}, {"  A      B      C      D"}, {kHint}}},
      {.what = "the best answer",
       .keys = {"a"},
       .shows = {{" BEST ANSWER A "}, {kHint}}},
      {.what = "question 2",
       .keys = {" "},
       .shows = {{"QUESTION:   2"}},
       .hides = {{kHint}}},
      // Back in the menu, which reads the file the tutorial wrote.
      {.what = "back in the menu",
       .keys = {Key::kEsc},
       .shows = {{"Tutorial Mode in progress"}}}};
  ASSERT_TRUE(play(pty, steps));
  std::vector<std::string> lines =
      testing_support::score_lines(dir.read("sr_zeb.dat"));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Lee Chan");
  EXPECT_EQ(lines[1], "2100");
  EXPECT_EQ(lines[2], "2100");
  EXPECT_EQ(lines[3], "5");
  EXPECT_EQ(lines[4], "99");
  EXPECT_EQ(lines[5], "2" + std::string(39, '0'));
  pty.press(Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

}  // namespace
}  // namespace e2e
