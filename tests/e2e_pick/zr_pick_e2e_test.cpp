// The chooser on a pseudo-terminal with the real menu and Test Mode beside
// it, in student folders made from the shipped content.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"
#include "tests/e2e/scenario.h"
#include "tests/support/score_files.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string score_file(const std::string& name, int status) {
  return testing_support::score_file_text({"", 1500, status, 99, name});
}

// Every entry under the folder with its bytes.
std::map<std::string, std::string> contents(const std::string& root) {
  std::map<std::string, std::string> all;
  for (const fs::directory_entry& entry :
       fs::recursive_directory_iterator(root)) {
    std::string bytes = "<folder>";
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    all[entry.path().string()] = bytes;
  }
  return all;
}

// Runs the class report on the folder; its standard output.
std::string report_of(const std::string& folder) {
  std::string out_file = folder + "/../report-" + std::to_string(::getpid());
  std::string program = e2e::bin_dir() + "/zeb_report";
  std::vector<std::string> args = {program, "--format", "csv", folder};
  std::vector<char*> argv;
  for (std::string& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid;
  int status = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) ==
      0) {
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(status, 0);
  std::ifstream in(out_file, std::ios::binary);
  std::string out(std::istreambuf_iterator<char>(in), {});
  fs::remove(out_file);
  return out;
}

// The menu a test's key starts: its title screen, then the menu itself,
// titled with the test's number.
e2e::Step menu_title(const e2e::Input& key) {
  return {.what = "the menu's title screen",
          .keys = {key},
          .shows = {{"<SPACE BAR> START"}},
          .wait_ms = e2e::kTitleWaitMs};
}
e2e::Step menu_of_test(int number) {
  return {.what = "the menu",
          .keys = {" "},
          .shows = {{"STATUS:"},
                    {.text = " ZEB READING MENU : TEST #" +
                             std::to_string(number) + " ",
                     .row = 0,
                     .col = 25}}};
}

class PickE2e : public ::testing::Test {
 protected:
  // A complete test folder as the preparation step makes it: the shipped
  // content, a score file, and for a test other than 1 its zr_test.dat.
  void make_test(const std::string& folder, int number, int status) {
    fs::path to = fs::path(dir.path()) / folder;
    fs::create_directories(to);
    for (const fs::directory_entry& file :
         fs::directory_iterator(ZEB_DATA_DIR)) {
      fs::copy_file(file.path(), to / file.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
    std::ofstream(to / "sr_zeb.dat", std::ios::binary)
        << score_file("Rosa Diaz", status);
    if (number != 1) {
      std::ofstream(to / "zr_test.dat", std::ios::binary)
          << "ZEB READING TEST " << number << "\r\n"
          << number << "\r\n";
    }
  }
  e2e::PtyOptions in_folder() const {
    e2e::PtyOptions options;
    options.cwd = dir.path();
    // The menu's logo comes first; a fast clock keeps its seconds short.
    options.env = e2e::menu_clock_env();
    return options;
  }
  static void leave(e2e::Pty& pty) {
    pty.press(e2e::Key::kEsc);
    EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
    EXPECT_EQ(pty.settings_now(), pty.settings_before());
  }

  TempDir dir;
  std::string pick = e2e::bin_dir() + "/zr_pick";
};

// The old flat folder is test 1 and test 2 has its own folder: test 2's
// menu carries its number, and an answer given there lands in test 2's
// score file alone.
TEST_F(PickE2e, TestTwoFromTheChooserKeepsItsOwnScoreFile) {
  make_test("", 1, 4);
  make_test("test2", 2, 0);
  const std::string top_scores = dir.read("sr_zeb.dat");
  e2e::Pty pty({pick}, in_folder());
  const e2e::Scenario steps = {
      {.what = "the chooser",
       .shows = {{"CHOOSE A TEST"},
                 {"ZEB READING : CHOOSE A TEST", 0},
                 {"[X]1.  TEST #1", 4},
                 {"[ ]2.  TEST #2", 6},
                 {"Test Mode completed", 4},
                 {"of 40 correct", 4},
                 {"No options in progress", 6},
                 {"<ESC> EXIT :  <ENTER> START", 23}}},
      menu_title("2"),
      menu_of_test(2),
      {.what = "Test Mode's instructions",
       .keys = {"b"},
       .shows = {{"ZEB READING  -  TEST MODE"}}},
      {.what = "question 1", .keys = {" "}, .shows = {{"TIME LEFT:"}}},
      {.what = "question 2", .keys = {"a"}, .shows = {{"QUESTION:  2"}}},
      {.what = "the menu again",
       .keys = {e2e::Key::kEsc},
       .shows = {{"STATUS:  Test Mode in progress"}}},
      {.what = "the chooser again",
       .keys = {e2e::Key::kEsc},
       .shows = {{"CHOOSE A TEST"}}},
      // The mark is back on test 2.
      {.what = "test 2's new status",
       .shows = {{"Test Mode in progress", 6}, {"[X]2.  TEST #2", 6}}}};
  ASSERT_TRUE(e2e::play(pty, steps));
  leave(pty);

  std::vector<std::string> lines =
      testing_support::score_lines(dir.read("test2/sr_zeb.dat"));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3], "1");
  EXPECT_EQ(lines[5].substr(0, 2), "10");
  EXPECT_EQ(dir.read("sr_zeb.dat"), top_scores);

  // The class report reads both tests of the one student folder: a row
  // each, saying its test, test 2's with the status it was left at.
  std::string report = report_of(dir.path());
  std::string folder_field = dir.path() + ",sr_zeb.dat,1,";
  std::string test2_field = dir.path() + "/test2,sr_zeb.dat,2,";
  EXPECT_NE(report.find("Rosa Diaz," + folder_field), std::string::npos)
      << report;
  size_t row = report.find("Rosa Diaz," + test2_field);
  ASSERT_NE(row, std::string::npos) << report;
  EXPECT_NE(report.find(",1,Test Mode in progress,", row), std::string::npos)
      << report;
}

// A folder from before there were several tests: test 1 at its top, its
// menu titled as before, and nothing in the folder changed by the visit.
TEST_F(PickE2e, OldFlatFolderIsTestOneAndNothingChanges) {
  make_test("", 1, 1);
  const auto before = contents(dir.path());
  e2e::Pty pty({pick}, in_folder());
  const e2e::Scenario steps = {
      {.what = "the chooser with test 1 alone",
       .shows = {{"[X]1.  TEST #1"}},
       .hides = {{"TEST #2"}}},
      menu_title(e2e::Key::kEnter),
      menu_of_test(1),
      {.what = "test 1's status",
       .shows = {{"STATUS:  Test Mode in progress", 2}}},
      {.what = "the chooser again",
       .keys = {e2e::Key::kEsc},
       .shows = {{"CHOOSE A TEST"}}}};
  ASSERT_TRUE(e2e::play(pty, steps));
  leave(pty);
  EXPECT_EQ(contents(dir.path()), before);
}

// A broken test is listed as such and its digit starts nothing.
TEST_F(PickE2e, BrokenTestIsShownAndNotStarted) {
  make_test("test1", 1, 0);
  make_test("test2", 2, 0);
  fs::remove(dir.path() + "/test2/zebr02.dat");
  e2e::Pty pty({pick}, in_folder());
  const e2e::Scenario steps = {
      {.what = "the broken test",
       .shows = {{"Content missing: zebr02.dat"}, {" ** 2.  TEST #2", 6}}},
      {.what = "its digit, starting nothing",
       .keys = {"2"},
       .shows = {{"CHOOSE A TEST"}},
       .hides = {{"<SPACE BAR> START"}},
       .watch_ms = 500}};
  ASSERT_TRUE(e2e::play(pty, steps));
  leave(pty);
}

// Signals end the chooser as they end the menu, also while the menu runs
// under it (which is told too): the terminal is restored.
TEST_F(PickE2e, StopSignalsRestoreTheTerminal) {
  make_test("", 1, 0);
  for (bool in_menu : {false, true}) {
    e2e::Pty pty({pick}, in_folder());
    e2e::Scenario steps = {
        {.what = "the chooser", .shows = {{"CHOOSE A TEST"}}}};
    if (in_menu) {
      steps.insert(steps.end(), {menu_title("1"), menu_of_test(1)});
    }
    ASSERT_TRUE(e2e::play(pty, steps));
    pty.kill(SIGTERM);
    EXPECT_EQ(pty.wait_exit(), 128 + SIGTERM) << in_menu << pty.dump();
    EXPECT_EQ(pty.settings_now(), pty.settings_before());
  }
}

}  // namespace
