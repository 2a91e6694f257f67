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

TEST(HistoryLink, AKeptCopyThatIsALinkIsNotFollowed) {
  TempDir dir;
  student(dir, "ann", "Ann", report_test::all_right());
  dir.write("elsewhere.dat",
            report_test::score_file("Secret", 4, 0, report_test::all_right()));
  std::filesystem::create_directories("ann/history");
  std::filesystem::create_symlink("../../elsewhere.dat",
                                  "ann/history/2026-01-01T00-00-00.dat");
  std::string out, err;
  EXPECT_EQ(run_tool({"--history", "--format", "json", "ann"}, out, err), 1);
  EXPECT_EQ(err,
            "zeb_report: ann/history/2026-01-01T00-00-00.dat: a symbolic "
            "link, not followed\n");
  EXPECT_EQ(json::parse(out)["attempts"].size(), 1u);
  EXPECT_EQ(out.find("Secret"), std::string::npos);
}

// A student's link to a file of another user (root's, where root runs the
// tool) is not read; the tool's user's own links are.
TEST(StudentLinks, AreFollowedOnlyWhenOwnedByTheToolsUserOrTheTargetsOwner) {
  TempDir dir;
  student(dir, "ann", "Ann", report_test::all_right());
  student(dir, "bob", "Bob", report_test::all_right());
  dir.write("secret.dat",
            report_test::score_file("Secret", 4, 0, report_test::all_right()));
  dir.write("key.dat", report_test::key_file());
  std::filesystem::remove("ann/sr_zeb.dat");
  std::filesystem::create_symlink("../secret.dat", "ann/sr_zeb.dat");
  std::filesystem::remove("bob/zr_zeb.dat");
  std::filesystem::create_symlink("../key.dat", "bob/zr_zeb.dat");
  std::string out, err;
  // The tool's user's own links.
  EXPECT_EQ(run_tool({"--format", "json", "ann", "bob"}, out, err), 0) << err;
  EXPECT_EQ(json::parse(out)["attempts"].size(), 2u);
  if (::lchown("ann/sr_zeb.dat", 65534, 65534) != 0 ||
      ::lchown("bob/zr_zeb.dat", 65534, 65534) != 0) {
    GTEST_SKIP() << "links of another user need root to make";
  }
  EXPECT_EQ(run_tool({"--format", "json", "ann", "bob"}, out, err), 1);
  EXPECT_EQ(err,
            "zeb_report: ann: sr_zeb.dat: a symbolic link of another user "
            "than its target's, not followed\n"
            "zeb_report: bob: zr_zeb.dat: a symbolic link of another user "
            "than its target's, not followed\n");
  EXPECT_EQ(out.find("Secret"), std::string::npos);
  // A link by the target's owner is followed.
  EXPECT_EQ(::chown("secret.dat", 65534, 65534), 0);
  EXPECT_EQ(run_tool({"--format", "json", "--key", "key.dat", "ann"}, out, err),
            0)
      << err;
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
  EXPECT_NE(out.find("CLASS, TEST #1: 2 attempts with answers, mean per "
                     "attempt\n"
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

struct Shown {
  const char* what;
  std::string name;
  std::string table;  // how the table and CSV show it
};

void PrintTo(const Shown& c, std::ostream* out) {
  *out << c.what;
}

const Shown kShown[] = {
    {"C0 and DEL", "a\x1b[2Jb\x7f", "a?[2Jb?"},
    {"CSI as one 8-bit byte",
     "a\x9b"
     "2Jb",
     "a?2Jb"},
    {"a lone 0x80 and 0x9F", "\x80x\x9f", "?x?"},
    {"U+009B in UTF-8",
     "a\xc2\x9b"
     "2J",
     "a?2J"},
    {"U+0085 in UTF-8", "\xc2\x85x", "?x"},
    {"letters of UTF-8 stay", "Jos\xc3\xa9 \xe2\x82\xac",
     "Jos\xc3\xa9 \xe2\x82\xac"},
    {"U+00A0 and Latin-1 letters stay", "\xc2\xa0 \xe9t\xe9",
     "\xc2\xa0 \xe9t\xe9"},
    {"a whole sequence ending in 0x9B (U+209B)", "\xe2\x82\x9b",
     "\xe2\x82\x9b"},
};

class Controls : public ::testing::TestWithParam<Shown> {};

TEST_P(Controls, ArePrintedAsQuestionMarksInTheTableAndCsv) {
  const Shown& c = GetParam();
  TempDir dir;
  student(dir, "s", c.name, report_test::all_right());
  std::string out, err;
  ASSERT_EQ(run_tool({"s"}, out, err), 0) << err;
  EXPECT_EQ(out.substr(0, c.table.size() + 1), c.table + " ") << out;
  ASSERT_EQ(run_tool({"--format", "csv", "s"}, out, err), 0);
  EXPECT_EQ(report_test::parse_csv(out)[1][0], c.table);
}

INSTANTIATE_TEST_SUITE_P(Table, Controls, ::testing::ValuesIn(kShown));

TEST(Controls, InFolderNamesToo) {
  TempDir dir;
  std::string folder =
      "class/x\xc2\x9b"
      "1m\x9by";
  student(dir, folder, "Ann", report_test::all_right());
  std::string out, err;
  ASSERT_EQ(run_tool({"class"}, out, err), 0) << err;
  EXPECT_NE(out.find("class/x?1m?y/sr_zeb.dat\n"), std::string::npos) << out;
  std::filesystem::remove(folder + "/sr_zeb.dat");
  EXPECT_EQ(run_tool({"class"}, out, err), 1);
  EXPECT_EQ(err, "zeb_report: class/x?1m?y: no score file (sr_zeb.dat)\n");
}

TEST(DeepFolder, ItsPathIsCutSoThatTheLineHolds) {
  TempDir dir;
  std::string folder = "class";
  while (folder.size() < 300) {
    folder += "/abcdefghijklmnopqrstuvwxyz\xc3\xa9";
  }
  student(dir, folder, "Ann", report_test::all_right());
  std::string out, err;
  ASSERT_EQ(run_tool({folder}, out, err), 0) << err;
  std::string first = out.substr(0, out.find('\n'));
  EXPECT_EQ(first.substr(24, 9), "TEST #1  ");
  std::string path = first.substr(33);
  EXPECT_EQ(path, (folder + "/sr_zeb.dat").substr(0, path.size()));
  // 230 characters, é counting once; the next line is the date line.
  int characters = 0;
  for (unsigned char c : path) {
    characters += (c & 0xC0) != 0x80;
  }
  EXPECT_EQ(characters, 230);
  EXPECT_EQ(out.substr(first.size() + 1, 2), "  ");
}

// Runs the tool as the unprivileged user "nobody" in a child, which tells
// its exit code and streams back through files in the folder.
struct AsNobody {
  int code = -1;
  std::string out, err;
};

AsNobody run_as_nobody(const TempDir& dir,
                       const std::vector<std::string>& args) {
  AsNobody result;
  pid_t pid = fork();
  if (pid == 0) {
    std::string out, err;
    if (setgid(65534) != 0 || setuid(65534) != 0) {
      _exit(100);
    }
    int code = run_tool(args, out, err);
    dir.write("out.txt", out);
    dir.write("err.txt", err);
    _exit(code);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = dir.read("out.txt");
  result.err = dir.read("err.txt");
  return result;
}

TEST(UnreadableFolder, IsNamedWithTheReasonNotAsOneWithoutAScoreFile) {
  TempDir dir;
  report_test::make_class(dir, "class");
  std::filesystem::create_directories("class/zed");
  dir.write("class/zed/sr_zeb.dat",
            report_test::score_file("Zed", 4, 0, report_test::all_right()));
  dir.write("out.txt", "");
  dir.write("err.txt", "");
  ::chmod("class/zed", 0);
  std::vector<std::string> args = {"--format", "json", "class"};
  AsNobody run;
  if (geteuid() == 0) {
    // Root reads every folder: the tool is run as another user.
    ::chmod(dir.path().c_str(), 0755);
    for (const char* file : {"out.txt", "err.txt"}) {
      ::chmod(file, 0666);
    }
    run = run_as_nobody(dir, args);
    ASSERT_NE(run.code, 100) << "cannot become nobody";
  } else {
    run.code = run_tool(args, run.out, run.err);
  }
  ::chmod("class/zed", 0755);
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err,
            "zeb_report: class/zed: unreadable folder (Permission denied)\n");
  EXPECT_EQ(json::parse(run.out)["attempts"].size(), 5u);
}

}  // namespace
