// The zeb-reading launcher of the build tree, as scripts/run.sh starts it,
// with the content of the source tree: the test chooser, then a test's menu.
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"
#include "tests/e2e_package/launcher_session.h"
#include "tests/support/temp_dir.h"

namespace package_test {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

const std::string kLauncher = e2e::bin_dir() + "/zeb-reading";
const std::string kContent = ZEB_DATA_DIR;

// Both starts share one home, so their order matters: the first must build the whole folder path
// in an empty home, the second must find it there.
TEST(LauncherE2e, MakesTheDefaultFolderStartsTheChooserAndEscIsSuccess) {
  TempDir home;
  {
    e2e::Pty pty({kLauncher, "--content", kContent}, fresh_home(home.path()));
    EXPECT_EQ(open_menu_and_leave(pty), 0) << pty.dump();
  }
  const std::string folder = default_folder(home.path());
  ASSERT_TRUE(fs::exists(folder + "/sr_zeb.dat"));
  // The mask keeps the nine permission bits, so .local must be exactly 0700, closed to group and
  // others.
  EXPECT_EQ(fs::status(home.path() + "/.local").permissions() & fs::perms::all,
            fs::perms::owner_all);
  EXPECT_TRUE(fs::exists(folder + "/zebr04.p1"));

  // A second start keeps the student's score file as it is.
  home.write(".local/share/zeb-reading/sr_zeb.dat",
             "Kim Lee\r\n1500\r\n1500\r\n4\r\n99\r\n"
             "1111111111222222222233333333334444444444");
  std::string kept = home.read(".local/share/zeb-reading/sr_zeb.dat");
  {
    e2e::Pty pty({kLauncher, "--content", kContent}, fresh_home(home.path()));
    // The steps of open_menu_and_leave are spelled out here because the menu has to be checked
    // while it is still up.
    ASSERT_TRUE(choose_test(pty, 1));
    pty.type(" ");
    EXPECT_TRUE(pty.wait_for_text("STUDENT: Kim Lee")) << pty.dump();
    EXPECT_TRUE(pty.contains("Test Mode completed")) << pty.dump();
    pty.press(e2e::Key::kEsc);
    EXPECT_EQ(leave_chooser(pty), 0) << pty.dump();
  }
  EXPECT_EQ(home.read(".local/share/zeb-reading/sr_zeb.dat"), kept);
}

TEST(LauncherE2e, EscAtTheTitleScreenIsSuccessToo) {
  TempDir home;
  e2e::PtyOptions options = fresh_home(home.path());
  // This comes after fresh_home's entry of the same name, and the checks below hold only if the
  // later one takes effect.
  options.env.push_back("ZEB_READING_DIR=" + home.path() + "/named");
  e2e::Pty pty({kLauncher, "--content", kContent}, options);
  ASSERT_TRUE(choose_test(pty, 1));
  pty.press(e2e::Key::kEsc);
  EXPECT_EQ(leave_chooser(pty), 0) << pty.dump();
  EXPECT_TRUE(home.exists("named/sr_zeb.dat"));
  EXPECT_FALSE(home.exists(".local"));
}

TEST(LauncherE2e, SeveralTestsEachGetTheirOwnFolder) {
  TempDir home;
  const std::string root = home.path() + "/content";
  for (const char* test : {"/test1", "/test2"}) {
    // The folder must exist first: the recursive copy then puts the entries of kContent straight
    // into it, and would not make the missing parent itself.
    fs::create_directories(root + test);
    fs::copy(kContent, root + test, fs::copy_options::recursive);
  }
  const std::string folder = home.path() + "/kim";
  {
    e2e::Pty pty({kLauncher, "--content", root, folder},
                 fresh_home(home.path()));
    // Only test 1 is opened, yet the checks below expect test2 to be filled as well: the folders
    // do not wait for a test to be chosen.
    EXPECT_EQ(open_menu_and_leave(pty), 0) << pty.dump();
  }
  EXPECT_TRUE(fs::exists(folder + "/test1/sr_zeb.dat"));
  EXPECT_TRUE(fs::exists(folder + "/test2/zebr04.p1"));
  EXPECT_FALSE(fs::exists(folder + "/sr_zeb.dat"));
}

TEST(LauncherE2e, ATerminationSentToTheLauncherEndsTheMenuToo) {
  TempDir home;
  e2e::Pty pty({kLauncher, "--content", kContent}, fresh_home(home.path()));
  // Waiting for the title makes sure the menu is running when the signal goes out, not just the
  // chooser.
  ASSERT_TRUE(choose_test(pty, 1));
  pty.kill(SIGTERM);
  int code = pty.wait_exit();
  EXPECT_NE(code, -1) << "the launcher did not end";
  EXPECT_NE(code, 0);
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

TEST(LauncherE2e, AFolderThatCannotBeMadeIsOneLineAndExitOneBeforeAnyScreen) {
  TempDir home;
  home.write("file", "a file, not a folder");
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  const Case cases[] = {
      {{home.path() + "/file/kim"},
       "zeb-reading: " + home.path() +
           "/file/kim: cannot make the folder (Not a directory)"},
      {{home.path() + "/no/such/class/kim"},
       "zeb-reading: " + home.path() +
           "/no/such/class/kim: cannot make the folder (No such file or "
           "directory)"},
      {{"--content", home.path() + "/nowhere", home.path() + "/kim"},
       "zeb-reading: " + home.path() + "/nowhere: no such folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> argv = {kLauncher};
    // A lone folder argument gets the real content, so only the folder can fail; the third case
    // brings its own --content, which has to be the cause of its error.
    if (c.args.size() == 1) {
      argv.insert(argv.end(), {"--content", kContent});
    }
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    e2e::Pty pty(argv, fresh_home(home.path()));
    EXPECT_EQ(pty.wait_exit(), 1);
    // The whole output is compared, so even one screen control byte around the line would fail.
    // The terminal turns the line break into CR LF.
    EXPECT_EQ(pty.output(), c.line + "\r\n");
  }
  // A failed start leaves nothing behind: no parents made on the way to a nested folder, and no
  // kim when the content is missing.
  EXPECT_FALSE(home.exists("no"));
  EXPECT_FALSE(home.exists("kim"));
}

}  // namespace
}  // namespace package_test
