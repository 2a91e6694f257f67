// Tutorial Mode on a real terminal, started from the menu's option D: one
// question through both tries with its hint, the score file afterwards, and
// the menu's status then.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"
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
  ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> START", kTitleWaitMs))
      << pty.dump();
  pty.type(" ");
  ASSERT_TRUE(pty.wait_for_text("No options in progress")) << pty.dump();
  pty.type("d");
  ASSERT_TRUE(pty.wait_for_text("[Tutorial Mode]")) << pty.dump();
  // Help page 0, then question 1: best answer A.
  pty.type(" ");
  ASSERT_TRUE(pty.wait_for_text("QUESTION:   1")) << pty.dump();
  EXPECT_TRUE(pty.contains("TOPIC: PROSE FICTION")) << pty.dump();

  pty.type("b");
  ASSERT_TRUE(pty.wait_for_text(" INCORRECT CHOICE B ")) << pty.dump();
  ASSERT_TRUE(pty.wait_for_text("<F2> HINT")) << pty.dump();
  pty.press(Key::kF2);
  ASSERT_TRUE(pty.wait_for_text("Reread the opening lines.")) << pty.dump();
  // Above the question text, the explanation below it.
  EXPECT_EQ(pty.find_row("Weigh what the choice leaves out."), 9) << pty.dump();
  EXPECT_EQ(pty.find_row(" HINT "), 7) << pty.dump();
  pty.press(Key::kF2);
  ASSERT_TRUE(pty.wait_until([&] {
    return !pty.contains("Reread the opening lines.");
  })) << pty.dump();
  pty.press(Key::kF2);
  ASSERT_TRUE(pty.wait_for_text("Reread the opening lines.")) << pty.dump();

  // The hint stays through the second try, which takes the best answer;
  // the question done, it closes.
  pty.type(" ");
  ASSERT_TRUE(pty.wait_for_text("[ ] :  <F2> HINT")) << pty.dump();
  EXPECT_TRUE(pty.contains("  A      B      C      D")) << pty.dump();
  EXPECT_TRUE(pty.contains("Reread the opening lines.")) << pty.dump();
  pty.type("a");
  ASSERT_TRUE(pty.wait_for_text(" BEST ANSWER A ")) << pty.dump();
  EXPECT_TRUE(pty.contains("Reread the opening lines.")) << pty.dump();
  pty.type(" ");
  ASSERT_TRUE(pty.wait_for_text("QUESTION:   2")) << pty.dump();
  EXPECT_FALSE(pty.contains("Reread the opening lines.")) << pty.dump();
  pty.press(Key::kEsc);

  // Back in the menu, which reads the file the tutorial wrote.
  ASSERT_TRUE(pty.wait_for_text("Tutorial Mode in progress")) << pty.dump();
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
