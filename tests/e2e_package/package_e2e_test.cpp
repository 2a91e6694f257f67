// The Debian package as a school's machine gets it: its files, the launcher
// and zeb_report unpacked from it and run, and, where the test runs as
// root, the package installed with apt and removed again.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/pty.h"
#include "tests/e2e_package/launcher_session.h"
#include "tests/support/temp_dir.h"
#include "zeb_version.h"

namespace package_test {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// A status of -1 means that the shell could not be started or did not end by exiting, so a check
// against 0 fails for both. A test that prints output beside a failed status shows the command's
// own error text, since both streams land in the one string.
struct Ran {
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs a shell command line built by the test itself (no outside input).
Ran run(const std::string& command) {
  Ran ran;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    return ran;
  }
  char chunk[4096];
  size_t n;
  // The count from fread is what gets appended, so a short last chunk adds only its own bytes and
  // a zero byte does not cut the text off.
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) {
    ran.output.append(chunk, n);
  }
  // Reading to the end comes before pclose, which waits for the command: a command with more
  // output than the pipe holds would otherwise still be writing when the pipe closes.
  int status = ::pclose(pipe);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

// The package that the fixture built from this build tree.
std::string package_file() {
  // The closing underscore ends the version: for version 1.0 the prefix is "zeb-reading_1.0_",
  // which a file of version 1.0.1 does not start with.
  std::string name = std::string("zeb-reading_") + ZEB_VERSION + "_";
  for (const auto& entry : fs::directory_iterator(ZEB_PACKAGE_DIR)) {
    std::string file = entry.path().filename();
    // rfind with position 0 tests only the start of the name. The extension is checked as well
    // because other build products can share that prefix. With no match the function returns an
    // empty path, which the fixture turns into a failure.
    if (file.rfind(name, 0) == 0 && entry.path().extension() == ".deb") {
      return entry.path();
    }
  }
  return "";
}

class PackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    deb = package_file();
    ASSERT_FALSE(deb.empty()) << "no package in " << ZEB_PACKAGE_DIR;
  }
  std::string deb;
};

TEST_F(PackageTest, HoldsTheCommandsProgramsContentAndPages) {
  Ran list = run("dpkg-deb -c '" + deb + "'");
  ASSERT_EQ(list.status, 0) << list.output;
  // The listing shows a symbolic link as "path -> target", so the zeb_report entry checks the
  // target too. That target is relative and so also resolves inside the temporary folder where
  // UnpackedTest unpacks the package.
  for (const char* path :
       {"./usr/bin/zeb-reading",
        "./usr/bin/zeb_report -> "
        "../libexec/zeb-reading/zeb_report",
        "./usr/libexec/zeb-reading/menu", "./usr/libexec/zeb-reading/zr_set",
        "./usr/libexec/zeb-reading/zr_pick",
        "./usr/libexec/zeb-reading/zeb_printer.so",
        "./usr/libexec/zeb-reading/zeb_picture.so",
        "./usr/share/man/man1/zeb-reading.1.gz",
        "./usr/share/man/man1/zeb_report.1.gz",
        "./usr/share/man/man5/zeb-reading.5.gz",
        "./usr/share/doc/zeb-reading/copyright",
        "./usr/share/doc/zeb-reading/changelog.gz"}) {
    EXPECT_NE(list.output.find(path), std::string::npos) << path;
  }
  // Every test's content in its own folder.
  for (const char* test : {"test1", "test2"}) {
    for (const char* file : {"zr_zeb.dat", "zr_test.dat", "zebr04.p1"}) {
      const std::string path =
          std::string("./usr/share/zeb-reading/") + test + "/" + file;
      EXPECT_NE(list.output.find(path), std::string::npos) << path;
    }
  }

  Ran fields = run("dpkg-deb -f '" + deb + "' Version Depends Recommends");
  ASSERT_EQ(fields.status, 0) << fields.output;
  EXPECT_NE(fields.output.find(std::string("Version: ") + ZEB_VERSION + "\n"),
            std::string::npos)
      << fields.output;
  // Computed: what the programs need is required, what only the printer
  // and pixel-logo modules need is recommended.
  const size_t depends = fields.output.find("Depends: ");
  const size_t recommends = fields.output.find("Recommends: ");
  ASSERT_NE(depends, std::string::npos) << fields.output;
  ASSERT_NE(recommends, std::string::npos) << fields.output;
  // The split relies on Depends being printed before Recommends: required is the text from the one
  // heading to the other, recommended is the rest.
  const std::string required =
      fields.output.substr(depends, recommends - depends);
  const std::string recommended = fields.output.substr(recommends);
  // Library names are looked for as substrings, so a version condition behind a name does not
  // matter.
  for (const char* library : {"libc6", "libtinfo6"}) {
    EXPECT_NE(required.find(library), std::string::npos) << library;
  }
  for (const char* library : {"libcups2", "libchafa0"}) {
    EXPECT_EQ(required.find(library), std::string::npos) << library;
    EXPECT_NE(recommended.find(library), std::string::npos) << library;
  }
}

class UnpackedTest : public PackageTest {
 protected:
  void SetUp() override {
    PackageTest::SetUp();
    // A failed ASSERT returns only from the base SetUp, not from this one. Without this check
    // dpkg-deb would be run with an empty file name.
    if (HasFatalFailure()) {
      return;
    }
    // Unpacking with -x needs no root and runs none of the package's maintainer scripts, so the
    // tests below see the files alone. GoogleTest builds a new fixture for each test, so each
    // works on its own unpacked copy.
    Ran unpacked = run("dpkg-deb -x '" + deb + "' '" + root.path() + "'");
    ASSERT_EQ(unpacked.status, 0) << unpacked.output;
  }
  TempDir root;
};

TEST_F(UnpackedTest, LauncherMakesTheFolderAndKeepsTheScoreFile) {
  TempDir home;
  const std::string launcher = root.path() + "/usr/bin/zeb-reading";
  {
    // The first visit starts without a score file, so the files checked below are the launcher's
    // doing. The block closes the terminal before they are looked at.
    e2e::Pty pty({launcher}, fresh_home(home.path()));
    EXPECT_EQ(open_menu_and_leave(pty), 0) << pty.dump();
  }
  // The package holds several tests: each has its own folder.
  const std::string score = default_folder(home.path()) + "/test1/sr_zeb.dat";
  ASSERT_TRUE(fs::exists(score));
  EXPECT_TRUE(fs::exists(default_folder(home.path()) + "/test2/sr_zeb.dat"));
  // A score file the launcher did not make, with a student's name in it. If the second visit put a
  // new file over it, both the name in the menu and the bytes compared at the end would differ.
  home.write(".local/share/zeb-reading/test1/sr_zeb.dat",
             "Ana Ruiz\r\n0900\r\n0900\r\n1\r\n99\r\n"
             "1234000000000000000000000000000000000000");
  std::string kept = home.read(".local/share/zeb-reading/test1/sr_zeb.dat");
  {
    e2e::Pty pty({launcher}, fresh_home(home.path()));
    std::string menu;
    EXPECT_EQ(open_menu_and_leave(pty, &menu), 0) << pty.dump();
    EXPECT_NE(menu.find("STUDENT: Ana Ruiz"), std::string::npos) << menu;
  }
  EXPECT_EQ(home.read(".local/share/zeb-reading/test1/sr_zeb.dat"), kept);
}

TEST_F(UnpackedTest, CommandsTellTheirVersion) {
  const std::string bin = root.path() + "/usr/bin/";
  Ran report = run("'" + bin + "zeb_report' --version");
  EXPECT_EQ(report.status, 0);
  // The whole output is compared, standard error included, so a stray warning fails the test as
  // well as a wrong version.
  EXPECT_EQ(report.output, std::string("zeb_report ") + ZEB_VERSION + "\n");
  Ran launcher = run("'" + bin + "zeb-reading' --version");
  EXPECT_EQ(launcher.status, 0);
  EXPECT_EQ(launcher.output, std::string("zeb-reading ") + ZEB_VERSION + "\n");
}

TEST_F(UnpackedTest, ManualPagesRenderWithoutWarnings) {
  for (const char* page : {"man1/zeb-reading.1.gz", "man1/zeb_report.1.gz",
                           "man5/zeb-reading.5.gz"}) {
    std::string path = root.path() + "/usr/share/man/" + page;
    Ran shown = run("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l '" + path +
                    "' 2>&1 >/dev/null");
    EXPECT_EQ(shown.status, 0) << page;
    EXPECT_EQ(shown.output, "") << page;
  }
}

TEST_F(PackageTest, InstallsWithAptForEveryUserAndIsRemovedAgain) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root to install a package (CI runs as root)";
  }
  // Only a completely installed package gives this status. For an unknown package the output is
  // dpkg-query's error message, and for a removed one with leftover configuration another status,
  // so the test goes on in both cases.
  if (run("dpkg-query -W -f='${Status}' zeb-reading").output ==
      "install ok installed") {
    GTEST_SKIP() << "zeb-reading is installed on this machine already; "
                    "the test would remove it";
  }
  // The libraries it needs are those the build needed, already there; the
  // lock is waited for.
  const std::string apt =
      "DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 "
      "-y -qq ";
  // apt-get takes an argument with a slash in it as a local file and not as the name of a package
  // to look up.
  Ran installed = run(apt + "install '" + deb + "'");
  ASSERT_EQ(installed.status, 0) << installed.output;
  {
    TempDir home;
    e2e::Pty pty({"/usr/bin/zeb-reading"}, fresh_home(home.path()));
    // From here to the removal the checks are EXPECT, not ASSERT: an early return would leave the
    // package installed on the machine.
    EXPECT_EQ(open_menu_and_leave(pty), 0) << pty.dump();
    EXPECT_TRUE(
        fs::exists(default_folder(home.path()) + "/test1/sr_zeb.dat"));
    Ran version = run("/usr/bin/zeb_report --version");
    EXPECT_EQ(version.output, std::string("zeb_report ") + ZEB_VERSION + "\n");
    Ran page = run("man -w zeb-reading.5");
    // The ".5" picks the section, since a page of the same name exists in section 1. The printed
    // path shows that man finds the installed page by itself.
    EXPECT_EQ(page.output, "/usr/share/man/man5/zeb-reading.5.gz\n");
  }
  Ran removed = run(apt + "remove zeb-reading");
  EXPECT_EQ(removed.status, 0) << removed.output;
  EXPECT_FALSE(fs::exists("/usr/bin/zeb-reading"));
  // dpkg leaves a folder in place when it still holds foreign files, so this also fails if running
  // the programs left something there.
  EXPECT_FALSE(fs::exists("/usr/libexec/zeb-reading"));
}

}  // namespace
}  // namespace package_test
