// The real zeb_report program: the report on standard output, the folders
// it skipped on standard error, and the exit status a script sees.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e_report/report_program.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/report/class_fixture.h"

namespace {

using report_e2e::Finished;
using report_e2e::run_program;
using testing_support::TempDir;

TEST(ZebReportProgram, ReportsTheReadableFoldersAndNamesTheOthers) {
  TempDir dir;
  report_test::make_class(dir, "class");
  // An empty folder is the one that gets skipped. The relative path works because the test runs
  // with the temporary folder as its current folder.
  std::filesystem::create_directory("class/zed");
  Finished run = run_program({"--items", "--format", "csv", "class"});
  // Status 1 says that a folder was skipped; the report on the others is still written in full.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "zeb_report: class/zed: no score file (sr_zeb.dat)\n");
  // A heading row and one row for each of the 40 questions.
  EXPECT_EQ(report_test::parse_csv(run.out).size(), 41u) << run.out;
  EXPECT_EQ(run.out.rfind("question,key,answered,facility,", 0), 0u);
}

TEST(ZebReportProgram, ExitsZeroWhenAllWereRead) {
  TempDir dir;
  report_test::make_class(dir, "class");
  // The student folders are named directly here, and with none skipped the status is 0 and
  // standard error stays empty.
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
  // An option without its value is a usage error: status 2, apart from the 1 for skipped folders,
  // and no partial report on standard output.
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
