// zeb_report on folders a student could make hostile: links that would
// lead the tool elsewhere, names that a spreadsheet would run or a terminal
// would obey, attempts kept twice, folders it may not read, paths too deep
// for a line.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"
#include "tests/unit/report/class_fixture.h"

namespace {

using nlohmann::json;
using report_test::run_tool;
using testing_support::TempDir;

void student(const TempDir& dir,
             const std::string& folder,
             const std::string& name,
             const std::string& answers) {
  std::filesystem::create_directories(folder);
  dir.write(folder + "/zr_zeb.dat", report_test::key_file());
  dir.write(folder + "/sr_zeb.dat",
            report_test::score_file(name, 4, 0, answers));
}

TEST(HistoryLink, IsNeverFollowedAndIsNamedWithTheReason) {
  TempDir dir;
  student(dir, "ann", "Ann", report_test::all_right());
  // Another user's kept attempts, which the link would show as Ann's.
  std::filesystem::create_directories("elsewhere");
  dir.write("elsewhere/2026-01-01T00-00-00.dat",
            report_test::score_file("Secret", 4, 0,
                                    report_test::right_from_to(1, 3, '9')));
  std::filesystem::create_directory_symlink("../elsewhere", "ann/history");
  std::string out, err;
  EXPECT_EQ(run_tool({"--history", "--format", "json", "ann"}, out, err), 1);
  EXPECT_EQ(err, "zeb_report: ann/history: a symbolic link, not followed\n");
  json attempts = json::parse(out)["attempts"];
  ASSERT_EQ(attempts.size(), 1u);
  EXPECT_EQ(attempts[0]["file"], "sr_zeb.dat");
  EXPECT_EQ(out.find("Secret"), std::string::npos);

  // A real history folder beside it is still read.
  student(dir, "bob", "Bob", report_test::all_right());
  std::filesystem::create_directories("bob/history");
  dir.write("bob/history/2026-01-01T00-00-00.dat",
            report_test::score_file("Bob", 4, 9,
                                    report_test::right_from_to(1, 3, '9')));
  EXPECT_EQ(run_tool({"--history", "--format", "json", "bob"}, out, err), 0)
      << err;
  EXPECT_EQ(json::parse(out)["attempts"].size(), 2u);
}

struct CsvCell {
  const char* name;   // the student's name line
  const char* shown;  // the CSV field, parsed back
};

void PrintTo(const CsvCell& c, std::ostream* out) {
  *out << c.name;
}

const CsvCell kCells[] = {
    {"=1+1", "'=1+1"},
    {"+41", "'+41"},
    {"-2+3", "'-2+3"},
    {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
    {"=HYPERLINK(\"x\",\"y\")", "'=HYPERLINK(\"x\",\"y\")"},
    {"Ann = 1", "Ann = 1"},
    {"O'Neil-Smith", "O'Neil-Smith"},
    {"\tTabbed", "?Tabbed"},  // a control is shown as '?' before any check
};

class CsvFormulas : public ::testing::TestWithParam<CsvCell> {};

TEST_P(CsvFormulas, NamesThatBeginAsAFormulaAreLedByAQuote) {
  const CsvCell& c = GetParam();
  TempDir dir;
  student(dir, "s", c.name, report_test::all_right());
  std::string out, err;
  ASSERT_EQ(run_tool({"--format", "csv", "s"}, out, err), 0) << err;
  auto records = report_test::parse_csv(out);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1][0], c.shown);
  // JSON and the table carry the name as it stands.
  ASSERT_EQ(run_tool({"--format", "json", "s"}, out, err), 0);
  if (std::string(c.name).find('\t') == std::string::npos) {
    EXPECT_EQ(json::parse(out)["attempts"][0]["name"], c.name);
    ASSERT_EQ(run_tool({"s"}, out, err), 0);
    EXPECT_EQ(out.rfind(c.name, 0), 0u) << out;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CsvFormulas, ::testing::ValuesIn(kCells));

TEST(CsvFormulas, FolderNamesAreLedByAQuoteAndNumbersStayNumbers) {
  TempDir dir;
  student(dir, "-x", "Ann", report_test::all_right());
  student(dir, "bob", "Bob", report_test::right_from_to(1, 20, 'w'));
  student(dir, "cy", "Cy", report_test::right_from_to(21, 40, 'w'));
  std::string out, err;
  ASSERT_EQ(run_tool({"--format", "csv", "./-x"}, out, err), 0) << err;
  EXPECT_EQ(report_test::parse_csv(out)[1][1], "./-x");
  ASSERT_EQ(run_tool({"--format", "csv", "--", "-x"}, out, err), 0) << err;
  EXPECT_EQ(report_test::parse_csv(out)[1][1], "'-x");
  // Questions 1 to 20: Bob right, Cy wrong; the discrimination of the top
  // group (Bob) against the bottom (Cy) is 1, of 21 to 40 it is -1.
  ASSERT_EQ(run_tool({"--items", "--format", "csv", "bob", "cy"}, out, err), 0);
  auto records = report_test::parse_csv(out);
  ASSERT_EQ(records.size(), 41u);
  EXPECT_EQ(records[1][9], "1.0000");
  EXPECT_EQ(records[40][9], "-1.0000");
}

// An interrupted clear left a copy of the attempt it did not clear: Ann's
// 40 is her current file and a copy of it, Bob's 5 is his only one. The
// class mean is 22.5, not the 28.3 of counting Ann's 40 twice.
TEST(KeptTwice, ACopyOfTheCurrentFileOrOfAnotherCopyCountsOnce) {
  TempDir dir;
  student(dir, "class/ann", "Ann", report_test::all_right());
  student(dir, "class/bob", "Bob", report_test::right_from_to(1, 5, '9'));
  std::filesystem::create_directories("class/ann/history");
  std::filesystem::copy_file("class/ann/sr_zeb.dat",
                             "class/ann/history/2026-02-01T08-00-00.dat");
  std::string out, err;
  ASSERT_EQ(run_tool({"--history", "class"}, out, err), 0) << err;
  EXPECT_NE(out.find("CLASS: 2 attempts with answers, mean per attempt\n"
                     "  TOTAL              22.5 of 40"),
            std::string::npos)
      << out;

  // Two copies of one older attempt and the current file: two attempts.
  const std::string older = report_test::score_file(
      "Bob", 4, 0, report_test::right_from_to(1, 2, '9'));
  std::filesystem::create_directories("class/bob/history");
  dir.write("class/bob/history/2026-01-01T08-00-00.dat", older);
  dir.write("class/bob/history/2026-01-01T08-00-00-2.dat", older);
  ASSERT_EQ(run_tool({"--history", "--format", "json", "class/bob"}, out, err),
            0);
  json attempts = json::parse(out)["attempts"];
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_EQ(attempts[0]["file"], "history/2026-01-01T08-00-00.dat");
  EXPECT_EQ(attempts[1]["file"], "sr_zeb.dat");
}

}  // namespace
