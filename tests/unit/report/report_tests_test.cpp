// Student folders that hold several tests: each test read and scored with
// its own key, each attempt saying its test, and one item analysis per test.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/skill_files.h"
#include "tests/unit/report/class_fixture.h"

namespace {

using nlohmann::json;
using report_test::run_tool;
using testing_support::TempDir;

// Test 2's key: every answer is code 2, so that a test 2 attempt scored
// with test 1's key (1 2 3 4 ...) gets a different total.
std::string second_key() {
  // The second line of the key is 80 characters with no separator: 40 answer codes, then 40 topic
  // digits, one for each question.
  std::string key(40, '2');
  std::string topics;
  // Integer division puts ten questions under each digit: questions 1 to 10 give '1', 11 to 20
  // give '2', and 31 to 40 give '4'.
  for (int q = 1; q <= 40; ++q) {
    topics += static_cast<char>('0' + (q - 1) / 10 + 1);
  }
  return "TEST 2 KEY\r\n" + key + topics + "\r\n";
}

// ann: a folder from before (test 1 at its top) with a test2 folder beside;
// bob: one folder per test.
//   test 1: ann 40, bob 20      test 2: ann 40, bob 0 (10 by test 1's key)
class SeveralTests : public ::testing::Test {
 protected:
  // GoogleTest calls this before each test on a new fixture object, so a test may add, overwrite
  // or remove files without disturbing the others.
  void SetUp() override {
    student("class/ann", report_test::key_file(), "Ann Lee",
            report_test::all_right());
    student("class/ann/test2", second_key(), "Ann Lee", std::string(40, '2'));
    student("class/bob/test1", report_test::key_file(), "Bob",
            report_test::right_from_to(1, 20, 'w'));
    // Answer 1 never matches a key that is 2 throughout, so bob's total here is 0. A total of 10
    // would show that the wrong key was used.
    student("class/bob/test2", second_key(), "Bob", std::string(40, '1'));
  }
  // Writes a key and a score file side by side, so each attempt folder has its own key. The folder
  // must exist before the two writes, and create_directories also makes missing parents, as with
  // class/bob/test1.
  void student(const std::string& folder,
               const std::string& key,
               const std::string& name,
               const std::string& answers) {
    std::filesystem::create_directories(dir.path() + "/" + folder);
    dir.write(folder + "/zr_zeb.dat", key);
    dir.write(folder + "/sr_zeb.dat",
              report_test::score_file(name, 4, 600, answers));
  }

  TempDir dir;
  // Shared by the runs inside one test. A test that runs the tool again clears out before it reads
  // the new output.
  std::string out, err;
};

// What the JSON and CSV reports must say of one attempt; key_file is the key the attempt was
// scored with, not the copy in its own folder.
struct Row {
  const char* folder;
  int test;
  int correct;
  const char* key_file;
};

// The order matters, because the tests compare by index: test 1's attempts come first, then test
// 2's, with ann before bob in each. Bob's rows name ann's key although his folders hold the same
// text, so one key file serves all attempts at a test.
const Row kRows[] = {
    {"class/ann", 1, 40, "class/ann/zr_zeb.dat"},
    {"class/bob/test1", 1, 20, "class/ann/zr_zeb.dat"},
    {"class/ann/test2", 2, 40, "class/ann/test2/zr_zeb.dat"},
    {"class/bob/test2", 2, 0, "class/ann/test2/zr_zeb.dat"},
};

TEST_F(SeveralTests, JsonAttemptsSayTheirTestAndAreScoredWithItsKey) {
  ASSERT_EQ(run_tool({"--format", "json", "class"}, out, err), 0) << err;
  EXPECT_EQ(err, "");
  json attempts = json::parse(out)["attempts"];
  // Stops the test here on a wrong count, since the loop below indexes four entries.
  ASSERT_EQ(attempts.size(), 4u) << out;
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(kRows[i].folder);
    EXPECT_EQ(attempts[i]["folder"], kRows[i].folder);
    EXPECT_EQ(attempts[i]["test"], kRows[i].test);
    EXPECT_EQ(attempts[i]["correct"], kRows[i].correct);
    EXPECT_EQ(attempts[i]["key_file"], kRows[i].key_file);
  }
}

TEST_F(SeveralTests, CsvRowsCarryTheTest) {
  ASSERT_EQ(run_tool({"--format", "csv", "class"}, out, err), 0) << err;
  auto records = report_test::parse_csv(out);
  // The header and four attempts.
  ASSERT_EQ(records.size(), 5u);
  const std::vector<std::string>& header = records[0];
  // Columns are looked up by their header text, so the test does not depend on where they stand.
  // Index 0 doubles as "not found", which is why the test column is checked before it is used.
  size_t test = 0, folder = 0, correct = 0;
  for (size_t i = 0; i < header.size(); ++i) {
    test = header[i] == "test" ? i : test;
    folder = header[i] == "folder" ? i : folder;
    correct = header[i] == "correct" ? i : correct;
  }
  ASSERT_NE(test, 0u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(records[i + 1][folder], kRows[i].folder);
    EXPECT_EQ(records[i + 1][test], std::to_string(kRows[i].test));
    EXPECT_EQ(records[i + 1][correct], std::to_string(kRows[i].correct));
  }
}

TEST_F(SeveralTests, TableNamesTheTestOfEachAttemptAndGivesEachTestItsClass) {
  ASSERT_EQ(run_tool({"class"}, out, err), 0) << err;
  EXPECT_NE(
      out.find("Bob                     TEST #2  class/bob/test2/sr_zeb.dat\n"),
      std::string::npos)
      << out;
  // Both headings are located first, because their offsets serve as starting points for the
  // searches below and for the check of the order.
  size_t first = out.find("CLASS, TEST #1: 2 attempts with answers");
  size_t second = out.find("CLASS, TEST #2: 2 attempts with answers");
  ASSERT_NE(first, std::string::npos) << out;
  ASSERT_NE(second, std::string::npos) << out;
  // Test 1's means: 60 of 80; test 2's: 40 of 80.
  EXPECT_EQ(out.find("  TOTAL              30.0 of 40", first),
            out.find("\n", first) + 1)
      << out;
  EXPECT_EQ(out.find("  TOTAL              20.0 of 40", second),
            out.find("\n", second) + 1)
      << out;
  // Test 2's attempts come after test 1's class means.
  EXPECT_LT(first, out.find("class/ann/test2/sr_zeb.dat"));
}

TEST_F(SeveralTests, TestOptionKeepsOneTest) {
  struct Case {
    const char* test;
    int code;
    std::vector<const char*> folders;
  };
  // A number that no folder holds ends with code 1 and a message; the other two list the folders
  // that must remain, in order.
  const Case cases[] = {{"1", 0, {"class/ann", "class/bob/test1"}},
                        {"2", 0, {"class/ann/test2", "class/bob/test2"}},
                        {"3", 1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.test);
    out.clear();
    err.clear();
    ASSERT_EQ(
        run_tool({"--test", c.test, "--format", "json", "class"}, out, err),
        c.code)
        << err;
    // The failing case has no attempts to compare, so only its message is checked.
    if (c.code != 0) {
      EXPECT_EQ(err, "zeb_report: no folder holds test 3\n");
      continue;
    }
    json attempts = json::parse(out)["attempts"];
    ASSERT_EQ(attempts.size(), c.folders.size());
    for (size_t i = 0; i < c.folders.size(); ++i) {
      EXPECT_EQ(attempts[i]["folder"], c.folders[i]);
    }
  }
  // Numbers outside the accepted range end with 2, unlike the absent test 3 above, which is a
  // valid number and ends with 1.
  EXPECT_EQ(run_tool({"--test", "0", "class"}, out, err), 2);
  EXPECT_EQ(run_tool({"--test", "100", "class"}, out, err), 2);
}

TEST_F(SeveralTests, ItemsAreAnalysedForEachTestApart) {
  // Question 1: both right in test 1; in test 2 only ann (key code 2).
  ASSERT_EQ(run_tool({"--items", "--format", "json", "class"}, out, err), 0)
      << err;
  json tests = json::parse(out)["tests"];
  ASSERT_EQ(tests.size(), 2u) << out;
  EXPECT_EQ(tests[0]["test"], 1);
  EXPECT_EQ(tests[1]["test"], 2);
  EXPECT_EQ(tests[0]["attempts_analysed"], 2);
  EXPECT_EQ(tests[1]["attempts_analysed"], 2);
  // Facility is the share of attempts that got the question right: 2 of 2 gives 1.0, and 1 of 2
  // gives 0.5.
  EXPECT_DOUBLE_EQ(tests[0]["items"][0]["facility"].get<double>(), 1.0);
  EXPECT_DOUBLE_EQ(tests[1]["items"][0]["facility"].get<double>(), 0.5);
  // The key's code 2 is reported as a letter.
  EXPECT_EQ(tests[1]["items"][0]["key"], "B");

  out.clear();
  ASSERT_EQ(run_tool({"--items", "class"}, out, err), 0) << err;
  size_t first = out.find("ITEMS, TEST #1: 2 attempts with answers");
  size_t second = out.find("ITEMS, TEST #2: 2 attempts with answers");
  // Offset 0 means that nothing is printed before the first test's heading.
  EXPECT_EQ(first, 0u) << out;
  EXPECT_NE(second, std::string::npos) << out;

  out.clear();
  ASSERT_EQ(run_tool({"--items", "--format", "csv", "class"}, out, err), 0);
  auto records = report_test::parse_csv(out);
  // One header and 40 questions for each of two tests: 1 + 2 * 40 = 81. Test 1 fills records 1 to
  // 40, so record 41 is question 1 of test 2.
  ASSERT_EQ(records.size(), 81u);
  EXPECT_EQ(records[0].back(), "test");
  EXPECT_EQ(records[1].back(), "1");
  EXPECT_EQ(records[41].back(), "2");
  EXPECT_EQ(records[41][0], "1");
  EXPECT_EQ(records[41][3], "0.5000");

  // One test asked for: today's single document, with its test.
  out.clear();
  ASSERT_EQ(run_tool({"--items", "--test", "2", "--format", "json", "class"},
                     out, err),
            0);
  json one = json::parse(out);
  // With a single test chosen, "test" and "items" stand at the top of the document instead of
  // inside a "tests" array.
  EXPECT_EQ(one["test"], 2);
  EXPECT_EQ(one["items"].size(), 40u);
}

TEST_F(SeveralTests, AStudentFolderOfTestFoldersIsOneStudent) {
  // The argument is the student's own folder, one level below the class, and his test folders must
  // still be found as two attempts.
  ASSERT_EQ(run_tool({"--format", "json", "class/bob"}, out, err), 0) << err;
  json attempts = json::parse(out)["attempts"];
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_EQ(attempts[0]["test"], 1);
  EXPECT_EQ(attempts[1]["test"], 2);
  EXPECT_EQ(attempts[1]["correct"], 0);
}

TEST_F(SeveralTests, OneKeyFileScoresOneTestOnly) {
  dir.write("key.dat", report_test::key_file());
  // The class holds two tests, so a lone key is refused with code 2. Adding --test 1 below leaves
  // one test, and the same key is accepted.
  EXPECT_EQ(run_tool({"--key", "key.dat", "class"}, out, err), 2);
  EXPECT_NE(err.find("--key scores one test"), std::string::npos) << err;
  out.clear();
  err.clear();
  EXPECT_EQ(run_tool({"--key", "key.dat", "--test", "1", "class"}, out, err), 0)
      << err;
}

// The skill and pacing reports take each test's own skill file, beside
// its key, and each attempt's own time file.
TEST_F(SeveralTests, SkillsAndPacingReportEachTestWithItsOwnFiles) {
  // These go beside ann's keys, the ones that kRows names for the two tests. Bob's folders get
  // none, yet his attempts must be reported too.
  dir.write("class/ann/zr_skill.dat", testing_support::skill_file_text());
  dir.write("class/ann/test2/zr_skill.dat", testing_support::skill_file_text());
  // Only the first and last questions take time, so the totals by passage show where a question's
  // seconds were counted.
  std::vector<int> seconds(40, 0);
  seconds[0] = 70;
  seconds[39] = 5;
  dir.write("class/bob/test2/sr_time.dat",
            testing_support::time_file_text(seconds));

  ASSERT_EQ(run_tool({"--skills", "--format", "json", "class"}, out, err), 0)
      << err;
  json tests = json::parse(out)["tests"];
  ASSERT_EQ(tests.size(), 2u) << out;
  EXPECT_EQ(tests[0]["test"], 1);
  EXPECT_EQ(tests[0]["skill_file"], "class/ann/zr_skill.dat");
  EXPECT_EQ(tests[0]["attempts"][1]["folder"], "class/bob/test1");
  EXPECT_EQ(tests[1]["test"], 2);
  EXPECT_EQ(tests[1]["skill_file"], "class/ann/test2/zr_skill.dat");
  EXPECT_EQ(tests[1]["attempts"][1]["folder"], "class/bob/test2");

  // One header; each row says its test, and a test 2 row is a test 2
  // folder's.
  out.clear();
  ASSERT_EQ(run_tool({"--skills", "--format", "csv", "class"}, out, err), 0);
  auto records = report_test::parse_csv(out);
  ASSERT_GT(records.size(), 1u);
  EXPECT_EQ(records[0][3], "test");
  // Counts the test 2 rows. Each student has one attempt at each test, so exactly half of the rows
  // after the header must be test 2's.
  int second = 0;
  for (size_t i = 1; i < records.size(); ++i) {
    EXPECT_NE(records[i][0], "name") << "a second header at " << i;
    bool in_test2 = records[i][1].find("/test2") != std::string::npos;
    EXPECT_EQ(records[i][3], in_test2 ? "2" : "1") << records[i][1];
    second += in_test2;
  }
  EXPECT_EQ(second * 2, static_cast<int>(records.size()) - 1);

  out.clear();
  ASSERT_EQ(run_tool({"--skills", "class"}, out, err), 0);
  // rfind with position 0 can match only at the very start, so this checks how the output begins.
  EXPECT_EQ(out.rfind("SKILLS, TEST #1\n\nAnn Lee  class/ann/sr_zeb.dat\n", 0),
            0u)
      << out;
  EXPECT_LT(out.find("class/bob/test1/"), out.find("\nSKILLS, TEST #2\n\n"));
  EXPECT_LT(out.find("\nSKILLS, TEST #2\n\n"), out.find("class/bob/test2/"));

  // Bob's test 2 times are his alone: passage 1 70 s, passage 4 5 s.
  out.clear();
  ASSERT_EQ(run_tool({"--pacing", "--format", "csv", "--test", "2", "class"},
                     out, err),
            0);
  records = report_test::parse_csv(out);
  ASSERT_EQ(records.size(), 3u);
  // Ann has no time file: her row stays in the report with "no" and empty time columns, not zeros.
  EXPECT_EQ(records[1], (std::vector<std::string>{"Ann Lee", "class/ann/test2",
                                                  "sr_zeb.dat", "2", "no", "",
                                                  "", "", "", ""}));
  // The four passage sums, then their total: 70 + 0 + 0 + 5 = 75.
  EXPECT_EQ(records[2],
            (std::vector<std::string>{"Bob", "class/bob/test2", "sr_zeb.dat",
                                      "2", "yes", "70", "0", "0", "5", "75"}));

  // Test 2's skill file missing: an error that names it, nothing written.
  std::filesystem::remove(dir.path() + "/class/ann/test2/zr_skill.dat");
  out.clear();
  err.clear();
  // Test 1's skill file is still in place, so the empty output shows that its report is not
  // written ahead of the failure.
  EXPECT_EQ(run_tool({"--skills", "class"}, out, err), 2);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err,
            "zeb_report: skill file class/ann/test2/zr_skill.dat cannot be "
            "opened\n");
}

TEST_F(SeveralTests, SideCsvQuotesANameThatBeginsAsAFormula) {
  // Replaces the score file from SetUp; the answers stay the same and only the name changes.
  dir.write(
      "class/bob/test2/sr_zeb.dat",
      report_test::score_file("=HYPERLINK(1)", 4, 600, std::string(40, '1')));
  ASSERT_EQ(run_tool({"--pacing", "--format", "csv", "--test", "2", "class"},
                     out, err),
            0);
  auto records = report_test::parse_csv(out);
  ASSERT_EQ(records.size(), 3u);
  // The leading apostrophe makes a spreadsheet take the cell as text. Record 2 is bob's, after the
  // header and ann.
  EXPECT_EQ(records[2][0], "'=HYPERLINK(1)");
}

}  // namespace
