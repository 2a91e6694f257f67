// The real zeb_report program: the report on standard output, the folders
// it skipped on standard error, and the exit status a script sees.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/unit/report/class_fixture.h"

extern char** environ;

namespace {

using testing_support::TempDir;

struct Finished {
  int status = -1;
  std::string out, err;
};

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the program in the current folder, its streams into files.
Finished run_program(const std::vector<std::string>& args) {
  std::vector<std::string> argv_strings = {std::string(ZEB_BIN_DIR) +
                                           "/zeb_report"};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argv_strings) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "out.txt",
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "err.txt",
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Finished run;
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) ==
      0) {
    int status;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = slurp("out.txt");
  run.err = slurp("err.txt");
  std::filesystem::remove("out.txt");
  std::filesystem::remove("err.txt");
  return run;
}

TEST(ZebReportProgram, ReportsTheReadableFoldersAndNamesTheOthers) {
  TempDir dir;
  report_test::make_class(dir, "class");
  std::filesystem::create_directory("class/zed");
  Finished run = run_program({"--items", "--format", "csv", "class"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "zeb_report: class/zed: no score file (sr_zeb.dat)\n");
  EXPECT_EQ(report_test::parse_csv(run.out).size(), 41u) << run.out;
  EXPECT_EQ(run.out.rfind("question,key,answered,facility,", 0), 0u);
}

TEST(ZebReportProgram, ExitsZeroWhenAllWereRead) {
  TempDir dir;
  report_test::make_class(dir, "class");
  Finished run = run_program({"class/ann", "class/bob"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.rfind(
                "Ann Lee                 TEST #1  class/ann/sr_zeb.dat\n", 0),
            0u)
      << run.out;
}

TEST(ZebReportProgram, UsageErrorsExitTwoHelpAndVersionZero) {
  TempDir dir;
  Finished run = run_program({"--format"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
  run = run_program({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "zeb_report 1.0\n");
  run = run_program({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Usage: zeb_report [OPTIONS] FOLDER..."),
            std::string::npos)
      << run.out;
}

}  // namespace
