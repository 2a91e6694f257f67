// The menu on a pseudo-terminal with the real programs beside it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"
#include "tests/e2e/slow_calls.h"
#include "tests/support/content_files.h"
#include "tests/support/score_files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string score_file(const std::string& name, int status) {
  return testing_support::score_file_text({"", 1500, status, 99, name});
}

int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

// A student folder with the shipped content and a score file.
class MenuE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"menu1.hlp", "intro.hlp", "zeblogo.pic"}) {
      dir.copy_data(name);
    }
    dir.write("sr_zeb.dat", score_file("Rosa Diaz", 4));
  }
  e2e::PtyOptions in_folder() const {
    e2e::PtyOptions options;
    options.cwd = dir.path();
    // The logo picture comes first; a fast clock keeps its seconds short.
    options.env = e2e::menu_clock_env();
    return options;
  }
  // Starts the menu and passes the title screen.
  void open_menu(e2e::Pty& pty) {
    ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> START", e2e::kTitleWaitMs))
        << pty.dump();
    pty.type(" ");
    ASSERT_TRUE(pty.wait_for_text("STATUS:")) << pty.dump();
  }
  void leave(e2e::Pty& pty) {
    pty.press(e2e::Key::kEsc);
    EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
    EXPECT_EQ(pty.settings_now(), pty.settings_before());
  }

  TempDir dir;
  std::string menu = e2e::bin_dir() + "/menu";
};

TEST_F(MenuE2e, MenuIsDrawnFromTheScoreFile) {
  e2e::Pty pty({menu}, in_folder());
  open_menu(pty);
  ASSERT_TRUE(pty.wait_for_text("Test Mode completed")) << pty.dump();
  EXPECT_EQ(pty.find_row("STATUS:  Test Mode completed"), 2) << pty.dump();
  EXPECT_EQ(pty.find_row("STUDENT: Rosa Diaz"), 4) << pty.dump();
  EXPECT_EQ(pty.find_row("ZEB READING MENU : TEST #1"), 0) << pty.dump();
  const char* rows[] = {
      "[X]A.  Introduction",     "** B.  Test Mode",
      "[ ]C.  Explanation Mode", "** D.  Tutorial Mode",
      "[ ]E.  Score & Analysis", "[ ]F.  Enter Name \\ Clear Score File"};
  for (int option = 0; option < 6; ++option) {
    EXPECT_EQ(pty.find_row(rows[option]), 6 + 2 * option) << pty.dump();
  }
  EXPECT_EQ(pty.find_row("<ESC> EXIT :  <F1> HELP"), 23) << pty.dump();
  leave(pty);
}

TEST_F(MenuE2e, EscOnTheTitleScreenEndsWith168) {
  e2e::Pty pty({menu}, in_folder());
  ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> START", e2e::kTitleWaitMs))
      << pty.dump();
  EXPECT_TRUE(pty.contains("ZEB READING")) << pty.dump();
  pty.press(e2e::Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 168) << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

TEST_F(MenuE2e, ClearScoreFileShowsTheNewNameAfterwards) {
  dir.write("sr_zeb.dat", score_file("Old Name", 1));
  e2e::Pty pty({menu}, in_folder());
  open_menu(pty);
  ASSERT_TRUE(pty.wait_for_text("Test Mode in progress")) << pty.dump();
  pty.type("f");
  ASSERT_TRUE(pty.wait_for_text("Clear score file")) << pty.dump();
  pty.type("y");
  ASSERT_TRUE(pty.wait_for_text("Enter Student Name")) << pty.dump();
  pty.type("Kim Park");
  pty.press(e2e::Key::kEnter);
  ASSERT_TRUE(pty.wait_for_text("STUDENT: Kim Park")) << pty.dump();
  EXPECT_TRUE(pty.wait_for_text("STATUS:  No options in progress"))
      << pty.dump();
  EXPECT_EQ(pty.find_row("[ ]D.  Tutorial Mode"), 12) << pty.dump();
  EXPECT_EQ(dir.read("sr_zeb.dat").substr(0, 10), "Kim Park\r\n");
  leave(pty);
}

TEST_F(MenuE2e, AShortFourthPassageCompletesTutorialMode) {
  for (const std::string& name :
       testing_support::question_program_files("zeb_rt.hlp")) {
    dir.copy_data(name);
  }
  // The fifth length of 0: the fourth passage holds questions 31 to 35.
  std::string file = dir.read("zebr04.dat");
  ASSERT_EQ(file.substr(15, 3), " 15");
  file.replace(15, 3, "  0");
  dir.write("zebr04.dat", file);
  dir.write("sr_zeb.dat", testing_support::score_file_text(
                              {std::string(34, '1'), 2100, 5, 99, "Rosa"}));
  e2e::Pty pty({menu}, in_folder());
  open_menu(pty);
  ASSERT_TRUE(pty.wait_for_text("Tutorial Mode in progress")) << pty.dump();
  pty.type("d");
  ASSERT_TRUE(pty.wait_for_text("[Tutorial Mode]")) << pty.dump();
  pty.type(" ");
  ASSERT_TRUE(pty.wait_for_text("QUESTION:  35")) << pty.dump();
  // Its best answer, as the shipped answer key gives it.
  dir.copy_data("zr_zeb.dat");
  const std::string key = dir.read("zr_zeb.dat");
  const size_t codes = key.find('\n') + 1;
  ASSERT_LT(codes + 34, key.size());
  pty.type(std::string(1, "abcd"[key[codes + 34] - '1']));
  ASSERT_TRUE(pty.wait_for_text("BEST ANSWER")) << pty.dump();
  pty.type(" ");
  ASSERT_TRUE(pty.wait_for_text("-LAST QUESTION-")) << pty.dump();
  pty.press(e2e::Key::kEsc);
  ASSERT_TRUE(pty.wait_for_text("STATUS:  Tutorial Mode completed"))
      << pty.dump();
  EXPECT_EQ(pty.find_row("[ ]C.  Explanation Mode"), 10) << pty.dump();
  EXPECT_EQ(pty.find_row("[ ]E.  Score & Analysis"), 14) << pty.dump();
  EXPECT_EQ(pty.find_row("** D.  Tutorial Mode"), 12) << pty.dump();
  leave(pty);
}

TEST_F(MenuE2e, IntroductionPagesAndBackToTheMenu) {
  e2e::Pty pty({menu}, in_folder());
  open_menu(pty);
  pty.type("A");
  ASSERT_TRUE(pty.wait_for_text("ZEB READING - [Introduction]")) << pty.dump();
  ASSERT_TRUE(pty.wait_for_text("WELCOME TO ZEB READING")) << pty.dump();
  pty.press(e2e::Key::kPgDn);
  ASSERT_TRUE(pty.wait_for_text("THE 35-MINUTE CLOCK")) << pty.dump();
  pty.press(e2e::Key::kPgUp);
  ASSERT_TRUE(pty.wait_for_text("WELCOME TO ZEB READING")) << pty.dump();
  pty.press(e2e::Key::kEsc);
  ASSERT_TRUE(pty.wait_for_text("STATUS:  Test Mode completed")) << pty.dump();
  leave(pty);
}

// A move of the mark sends only the two changed cells, their colours and
// the cursor moves: fewer bytes than the 31.7 a dialog menu was measured at.
TEST_F(MenuE2e, MarkMoveSendsFewBytesAndTheSameColours) {
  e2e::Pty pty({menu}, in_folder());
  open_menu(pty);
  ASSERT_TRUE(pty.wait_for_text("[X]A.  Introduction")) << pty.dump();
  pty.settle(50);
  const e2e::Key moves[] = {e2e::Key::kDown, e2e::Key::kDown, e2e::Key::kDown,
                            e2e::Key::kUp,   e2e::Key::kUp,   e2e::Key::kUp};
  const char* marked[] = {"[X]C.", "[X]E.", "[X]F.", "[X]E.", "[X]C.", "[X]A."};
  size_t before = pty.output().size();
  for (int i = 0; i < 6; ++i) {
    pty.press(moves[i]);
    ASSERT_TRUE(pty.wait_for_text(marked[i])) << i << pty.dump();
  }
  double per_move = static_cast<double>(pty.output().size() - before) / 6;
  EXPECT_LT(per_move, 31.7) << pty.output().substr(before);
  // The mark in cyan (PC colour 3), the cleared brackets in light grey.
  int row = pty.find_row("[X]A.");
  int col = static_cast<int>(pty.row_cp437(row).find("[X]A.")) + 1;
  EXPECT_EQ(pty.cell(row, col).fg, 6);
  EXPECT_EQ(pty.cell(row, col).bg, 0);
  int cleared = pty.find_row("[ ]C.");
  EXPECT_EQ(pty.cell(cleared, col).fg, 7);
  EXPECT_EQ(pty.cell(cleared, col).bg, 0);
  leave(pty);
}

// A key belongs to the program that was on the screen when it was typed:
// the second "a" typed at the menu is not replayed after the Introduction.
TEST_F(MenuE2e, KeysTypedAheadAtTheMenuAreNotReplayedLater) {
  e2e::Pty pty({menu}, in_folder());
  open_menu(pty);
  pty.type("aa");
  ASSERT_TRUE(pty.wait_for_text("WELCOME TO ZEB READING")) << pty.dump();
  pty.press(e2e::Key::kEsc);
  ASSERT_TRUE(pty.wait_for_text("STATUS:  Test Mode completed")) << pty.dump();
  pty.pump(500);  // time for a second Introduction that must not come
  EXPECT_FALSE(pty.contains("[Introduction]")) << pty.dump();
  EXPECT_TRUE(pty.contains("STATUS:")) << pty.dump();
  leave(pty);
}

// Keys still waiting when a started program ends are not the menu's: "a"
// typed while Clear Score File writes (slowed down) starts nothing.
TEST_F(MenuE2e, KeysLeftByAProgramDoNotDriveTheMenu) {
  if (!e2e::have_strace()) {
    GTEST_SKIP() << e2e::kNoStrace;
  }
  e2e::PtyOptions options = in_folder();
  options.prefix = e2e::slowed_calls(e2e::kRenameCalls, 1000000);
  // The fast clock for the menu alone: strace's own delays would stall on it.
  for (const std::string& setting : options.env) {
    options.prefix.insert(options.prefix.end(), {"-E", setting});
  }
  options.env.clear();
  e2e::Pty pty({menu}, options);
  open_menu(pty);
  pty.type("f");
  ASSERT_TRUE(pty.wait_for_text("Clear score file")) << pty.dump();
  pty.type("y");
  ASSERT_TRUE(pty.wait_for_text("Enter Student Name")) << pty.dump();
  pty.type("Lee\r");
  ASSERT_TRUE(pty.wait_for_text("U P D A T I N G")) << pty.dump();
  pty.type(" a");
  ASSERT_TRUE(pty.wait_for_text("STUDENT: Lee")) << pty.dump();
  pty.pump(500);
  EXPECT_FALSE(pty.contains("[Introduction]")) << pty.dump();
  // The space did not move the mark either.
  EXPECT_EQ(pty.find_row("[X]A.  Introduction"), 6) << pty.dump();
  leave(pty);
}

TEST_F(MenuE2e, MissingProgramListsTheErrorAndEndsWith99) {
  // A menu alone in its folder has no siblings to start.
  TempDir bin;
  fs::copy_file(menu, bin.path() + "/menu");
  fs::permissions(bin.path() + "/menu", fs::perms::owner_all);
  e2e::Pty pty({bin.path() + "/menu"}, in_folder());
  open_menu(pty);
  pty.type("c");
  EXPECT_EQ(pty.wait_exit(), 99) << pty.dump();
  // The terminal turns each line break into CR LF.
  EXPECT_EQ(count_of(pty.output(), "No such file or directory\r\n"), 25)
      << pty.output();
  EXPECT_TRUE(pty.contains("No such file or directory")) << pty.dump();
  EXPECT_FALSE(pty.contains("STATUS:")) << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

TEST_F(MenuE2e, ProgramsInTheStudentFolderAreNotStarted) {
  // Only the menu's own folder is searched: a program of the same name in
  // the current directory must not run.
  TempDir bin;
  fs::copy_file(menu, bin.path() + "/menu");
  fs::permissions(bin.path() + "/menu", fs::perms::owner_all);
  dir.write("intro", "#!/bin/sh\ntouch ran_from_student_folder\n");
  fs::permissions(dir.path() + "/intro", fs::perms::owner_all);
  e2e::Pty pty({bin.path() + "/menu"}, in_folder());
  open_menu(pty);
  pty.type("a");
  EXPECT_EQ(pty.wait_exit(), 99) << pty.dump();
  EXPECT_FALSE(dir.exists("ran_from_student_folder"));
}

// Also where the terminal has a separate full-screen buffer: the child's
// listing goes to the normal screen, and the menu goes back to its buffer
// only when it draws again.
TEST_F(MenuE2e, FatalChildLeavesItsListingUntilAKey) {
  fs::remove(dir.path() + "/intro.hlp");
  e2e::PtyOptions options = in_folder();
  options.alternate_screen = true;
  e2e::Pty pty({menu}, options);
  open_menu(pty);
  pty.type("a");
  ASSERT_TRUE(pty.wait_for_text("ERROR : can't open file HELP_FILE"))
      << pty.dump();
  // Time for a menu that did not wait to draw itself.
  pty.pump(700);
  EXPECT_TRUE(pty.contains("ERROR : can't open file HELP_FILE")) << pty.dump();
  EXPECT_FALSE(pty.contains("STATUS:")) << pty.dump();
  pty.type("b");  // only acknowledges: Test Mode is not open at status 4
  ASSERT_TRUE(pty.wait_for_text("STATUS:  Test Mode completed")) << pty.dump();
  EXPECT_FALSE(pty.contains("ERROR :")) << pty.dump();
  leave(pty);
}

}  // namespace
