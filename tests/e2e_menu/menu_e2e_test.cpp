// The menu on a pseudo-terminal with the real programs beside it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"
#include "tests/e2e/scenario.h"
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

// The title screen, and the menu past it.
const e2e::Step kTitle = {.what = "the title screen",
                          .shows = {{"<SPACE BAR> START"}},
                          .wait_ms = e2e::kTitleWaitMs};
const e2e::Step kMenu = {.what = "the menu",
                         .keys = {" "},
                         .shows = {{"STATUS:"}}};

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
  const e2e::Scenario steps = {
      kTitle,
      kMenu,
      {.what = "the menu of this score file",
       .shows = {{"STATUS:  Test Mode completed", 2},
                 {"STUDENT: Rosa Diaz", 4},
                 {"ZEB READING MENU : TEST #1", 0},
                 {"[X]A.  Introduction", 6},
                 {"** B.  Test Mode", 8},
                 {"[ ]C.  Explanation Mode", 10},
                 {"** D.  Tutorial Mode", 12},
                 {"[ ]E.  Score & Analysis", 14},
                 {"[ ]F.  Enter Name \\ Clear Score File", 16},
                 {"<ESC> EXIT :  <F1> HELP", 23}}}};
  ASSERT_TRUE(e2e::play(pty, steps));
  leave(pty);
}

TEST_F(MenuE2e, EscOnTheTitleScreenEndsWith168) {
  e2e::Pty pty({menu}, in_folder());
  const e2e::Scenario steps = {
      {.what = "the title screen",
       .shows = {{"<SPACE BAR> START"}, {"ZEB READING"}},
       .wait_ms = e2e::kTitleWaitMs}};
  ASSERT_TRUE(e2e::play(pty, steps));
  pty.press(e2e::Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 168) << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

TEST_F(MenuE2e, ClearScoreFileShowsTheNewNameAfterwards) {
  dir.write("sr_zeb.dat", score_file("Old Name", 1));
  e2e::Pty pty({menu}, in_folder());
  const e2e::Scenario steps = {
      kTitle,
      kMenu,
      {.what = "the status", .shows = {{"Test Mode in progress"}}},
      {.what = "the question", .keys = {"f"}, .shows = {{"Clear score file"}}},
      {.what = "the name entry",
       .keys = {"y"},
       .shows = {{"Enter Student Name"}}},
      {.what = "the new name",
       .keys = {"Kim Park", e2e::Key::kEnter},
       .shows = {{"STUDENT: Kim Park"}}},
      {.what = "the new status",
       .shows = {{"STATUS:  No options in progress"},
                 {"[ ]D.  Tutorial Mode", 12}}}};
  ASSERT_TRUE(e2e::play(pty, steps));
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
  // Question 35's best answer, as the shipped answer key gives it.
  dir.copy_data("zr_zeb.dat");
  const std::string key = dir.read("zr_zeb.dat");
  const size_t codes = key.find('\n') + 1;
  ASSERT_LT(codes + 34, key.size());
  const std::string best(1, "abcd"[key[codes + 34] - '1']);
  e2e::Pty pty({menu}, in_folder());
  const e2e::Scenario steps = {
      kTitle,
      kMenu,
      {.what = "the status", .shows = {{"Tutorial Mode in progress"}}},
      {.what = "Tutorial Mode's help page",
       .keys = {"d"},
       .shows = {{"[Tutorial Mode]"}}},
      {.what = "question 35", .keys = {" "}, .shows = {{"QUESTION:  35"}}},
      {.what = "its best answer", .keys = {best}, .shows = {{"BEST ANSWER"}}},
      {.what = "the end", .keys = {" "}, .shows = {{"-LAST QUESTION-"}}},
      {.what = "the menu, Tutorial Mode completed",
       .keys = {e2e::Key::kEsc},
       .shows = {{"STATUS:  Tutorial Mode completed"},
                 {"[ ]C.  Explanation Mode", 10},
                 {"[ ]E.  Score & Analysis", 14},
                 {"** D.  Tutorial Mode", 12}}}};
  ASSERT_TRUE(e2e::play(pty, steps));
  leave(pty);
}

TEST_F(MenuE2e, IntroductionPagesAndBackToTheMenu) {
  e2e::Pty pty({menu}, in_folder());
  const e2e::Scenario steps = {
      kTitle,
      kMenu,
      {.what = "the Introduction",
       .keys = {"A"},
       .shows = {{"ZEB READING - [Introduction]"}}},
      {.what = "its first page", .shows = {{"WELCOME TO ZEB READING"}}},
      {.what = "the next page",
       .keys = {e2e::Key::kPgDn},
       .shows = {{"THE 35-MINUTE CLOCK"}}},
      {.what = "the first page again",
       .keys = {e2e::Key::kPgUp},
       .shows = {{"WELCOME TO ZEB READING"}}},
      {.what = "the menu again",
       .keys = {e2e::Key::kEsc},
       .shows = {{"STATUS:  Test Mode completed"}}}};
  ASSERT_TRUE(e2e::play(pty, steps));
  leave(pty);
}

// A move of the mark sends only the two changed cells, their colours and
// the cursor moves: fewer bytes than the 31.7 a dialog menu was measured at.
TEST_F(MenuE2e, MarkMoveSendsFewBytesAndTheSameColours) {
  e2e::Pty pty({menu}, in_folder());
  const e2e::Scenario opened = {
      kTitle,
      kMenu,
      {.what = "the mark on A", .shows = {{"[X]A.  Introduction"}}}};
  ASSERT_TRUE(e2e::play(pty, opened));
  pty.settle(50);
  struct Move {
    e2e::Key key;
    const char* marked;
  };
  const Move kMoves[] = {{e2e::Key::kDown, "[X]C."}, {e2e::Key::kDown, "[X]E."},
                         {e2e::Key::kDown, "[X]F."}, {e2e::Key::kUp, "[X]E."},
                         {e2e::Key::kUp, "[X]C."},   {e2e::Key::kUp, "[X]A."}};
  e2e::Scenario moves;
  for (const Move& move : kMoves) {
    moves.push_back(
        {.what = move.marked, .keys = {move.key}, .shows = {{move.marked}}});
  }
  size_t before = pty.output().size();
  ASSERT_TRUE(e2e::play(pty, moves));
  double per_move = static_cast<double>(pty.output().size() - before) / 6;
  EXPECT_LT(per_move, 31.7) << pty.output().substr(before);
  // The mark in cyan (PC colour 3), the cleared brackets in light grey.
  const e2e::Scenario colours = {
      {.what = "the mark's colours",
       .shows = {{.text = "X", .row = 6, .col = 25, .fg = 6, .bg = 0},
                 {.text = " ", .row = 10, .col = 25, .fg = 7, .bg = 0}}}};
  EXPECT_TRUE(e2e::play(pty, colours));
  leave(pty);
}

// A key belongs to the program that was on the screen when it was typed:
// the second "a" typed at the menu is not replayed after the Introduction.
TEST_F(MenuE2e, KeysTypedAheadAtTheMenuAreNotReplayedLater) {
  e2e::Pty pty({menu}, in_folder());
  const e2e::Scenario steps = {
      kTitle,
      kMenu,
      {.what = "the Introduction, once",
       .keys = {"aa"},
       .shows = {{"WELCOME TO ZEB READING"}}},
      // Time for a second Introduction that must not come.
      {.what = "the menu, and no Introduction after it",
       .keys = {e2e::Key::kEsc},
       .shows = {{"STATUS:  Test Mode completed"}},
       .hides = {{"[Introduction]"}},
       .watch_ms = 500}};
  ASSERT_TRUE(e2e::play(pty, steps));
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
  const e2e::Scenario steps = {
      kTitle,
      kMenu,
      {.what = "the question", .keys = {"f"}, .shows = {{"Clear score file"}}},
      {.what = "the name entry",
       .keys = {"y"},
       .shows = {{"Enter Student Name"}}},
      {.what = "the slowed save",
       .keys = {"Lee\r"},
       .shows = {{"U P D A T I N G"}}},
      // The space did not move the mark either.
      {.what = "the menu with the new name, and nothing started",
       .keys = {" a"},
       .shows = {{"STUDENT: Lee"}, {"[X]A.  Introduction", 6}},
       .hides = {{"[Introduction]"}},
       .watch_ms = 500}};
  ASSERT_TRUE(e2e::play(pty, steps));
  leave(pty);
}

TEST_F(MenuE2e, MissingProgramListsTheErrorAndEndsWith99) {
  // A menu alone in its folder has no siblings to start.
  TempDir bin;
  fs::copy_file(menu, bin.path() + "/menu");
  fs::permissions(bin.path() + "/menu", fs::perms::owner_all);
  e2e::Pty pty({bin.path() + "/menu"}, in_folder());
  ASSERT_TRUE(e2e::play(pty, {kTitle, kMenu}));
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
  ASSERT_TRUE(e2e::play(pty, {kTitle, kMenu}));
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
  const e2e::Scenario steps = {
      kTitle,
      kMenu,
      // Time for a menu that did not wait to draw itself.
      {.what = "the child's listing, staying",
       .keys = {"a"},
       .shows = {{"ERROR : can't open file HELP_FILE"}},
       .hides = {{"STATUS:"}},
       .watch_ms = 700},
      // The key only acknowledges: Test Mode is not open at status 4.
      {.what = "the menu again",
       .keys = {"b"},
       .shows = {{"STATUS:  Test Mode completed"}},
       .hides = {{"ERROR :"}}}};
  ASSERT_TRUE(e2e::play(pty, steps));
  leave(pty);
}

}  // namespace
