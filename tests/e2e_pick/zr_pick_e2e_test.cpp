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
  static void open_menu(e2e::Pty& pty) {
    ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> START", e2e::kTitleWaitMs))
        << pty.dump();
    pty.type(" ");
    ASSERT_TRUE(pty.wait_for_text("STATUS:")) << pty.dump();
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
  ASSERT_TRUE(pty.wait_for_text("CHOOSE A TEST")) << pty.dump();
  EXPECT_EQ(pty.find_row("ZEB READING : CHOOSE A TEST"), 0) << pty.dump();
  EXPECT_EQ(pty.find_row("[X]1.  TEST #1"), 4) << pty.dump();
  EXPECT_EQ(pty.find_row("[ ]2.  TEST #2"), 6) << pty.dump();
  EXPECT_NE(pty.row_text(4).find("Test Mode completed"), std::string::npos)
      << pty.dump();
  EXPECT_NE(pty.row_text(4).find("of 40 correct"), std::string::npos)
      << pty.dump();
  EXPECT_NE(pty.row_text(6).find("No options in progress"), std::string::npos)
      << pty.dump();
  EXPECT_EQ(pty.find_row("<ESC> EXIT :  <ENTER> START"), 23) << pty.dump();

  pty.type("2");
  open_menu(pty);
  EXPECT_EQ(pty.row_cp437(0).substr(25, 28), " ZEB READING MENU : TEST #2 ")
      << pty.dump();
  pty.type("b");
  ASSERT_TRUE(pty.wait_for_text("ZEB READING  -  TEST MODE")) << pty.dump();
  pty.type(" ");
  ASSERT_TRUE(pty.wait_for_text("TIME LEFT:")) << pty.dump();
  pty.type("a");
  ASSERT_TRUE(pty.wait_for_text("QUESTION:  2")) << pty.dump();
  pty.press(e2e::Key::kEsc);
  ASSERT_TRUE(pty.wait_for_text("STATUS:  Test Mode in progress"))
      << pty.dump();
  pty.press(e2e::Key::kEsc);
  ASSERT_TRUE(pty.wait_for_text("CHOOSE A TEST")) << pty.dump();
  ASSERT_TRUE(pty.wait_for_text("Test Mode in progress")) << pty.dump();
  EXPECT_NE(pty.row_text(6).find("Test Mode in progress"), std::string::npos)
      << pty.dump();
  // The mark is back on test 2.
  EXPECT_EQ(pty.find_row("[X]2.  TEST #2"), 6) << pty.dump();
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
  ASSERT_TRUE(pty.wait_for_text("[X]1.  TEST #1")) << pty.dump();
  EXPECT_EQ(pty.find_row("TEST #2"), -1) << pty.dump();
  pty.press(e2e::Key::kEnter);
  open_menu(pty);
  EXPECT_EQ(pty.row_cp437(0).substr(25, 28), " ZEB READING MENU : TEST #1 ")
      << pty.dump();
  EXPECT_EQ(pty.find_row("STATUS:  Test Mode in progress"), 2) << pty.dump();
  pty.press(e2e::Key::kEsc);
  ASSERT_TRUE(pty.wait_for_text("CHOOSE A TEST")) << pty.dump();
  leave(pty);
  EXPECT_EQ(contents(dir.path()), before);
}

// A broken test is listed as such and its digit starts nothing.
TEST_F(PickE2e, BrokenTestIsShownAndNotStarted) {
  make_test("test1", 1, 0);
  make_test("test2", 2, 0);
  fs::remove(dir.path() + "/test2/zebr02.dat");
  e2e::Pty pty({pick}, in_folder());
  ASSERT_TRUE(pty.wait_for_text("Content missing: zebr02.dat")) << pty.dump();
  EXPECT_EQ(pty.find_row(" ** 2.  TEST #2"), 6) << pty.dump();
  pty.type("2");
  pty.pump(500);
  EXPECT_FALSE(pty.contains("<SPACE BAR> START")) << pty.dump();
  leave(pty);
}

// Signals end the chooser as they end the menu, also while the menu runs
// under it (which is told too): the terminal is restored.
TEST_F(PickE2e, StopSignalsRestoreTheTerminal) {
  make_test("", 1, 0);
  for (bool in_menu : {false, true}) {
    e2e::Pty pty({pick}, in_folder());
    ASSERT_TRUE(pty.wait_for_text("CHOOSE A TEST")) << pty.dump();
    if (in_menu) {
      pty.type("1");
      open_menu(pty);
    }
    pty.kill(SIGTERM);
    EXPECT_EQ(pty.wait_exit(), 128 + SIGTERM) << in_menu << pty.dump();
    EXPECT_EQ(pty.settings_now(), pty.settings_before());
  }
}

}  // namespace
