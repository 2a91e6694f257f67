// zeb_report --skills and --pacing: a small class whose figures are worked
// out by hand, in each format, with and without --items.
//   ann: right as the skill fixture says (28 right), the fixture's seconds
//        (passages 740, 300, 475 and 240 s, 1755 in all), no time left
//   bob: all right; 20 s on question 1 and 40 s on question 2
//   cy:  all right; no time file
//   dee: all right; 90 s on question 1
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "formats/skill_file.h"
#include "formats/time_file.h"
#include "tests/support/skill_files.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/report/class_fixture.h"
#include "tools/report/side_reports.h"

namespace {

using nlohmann::json;
using report_test::parse_csv;
using report_test::run_tool;
using testing_support::TempDir;

// Runs the tool over a class of four students and compares its skills and pacing reports with
// figures worked out by hand. The helpers turn short descriptions into full sets of forty answers
// or times, the fixture writes them to disk before each test, and its run method names the class
// folder and keeps standard error for later checks. Each report is read as a table, as CSV and as
// JSON, so the same numbers are traced through all three. Tests that need a damaged or extra file
// change the class first and then run the tool.
std::string fixture_answers() {
  std::string codes;
  for (int q = 1; q <= 40; ++q) {
    // The fixture string holds a '1' for each question to get right. Questions count from 1 and
    // its characters from 0, hence q - 1. Adding an int to a char gives an int, so the cast is
    // needed to get the digit's character back.
    codes += testing_support::kFixtureRight[q - 1] == '1'
                 ? static_cast<char>('0' + report_test::key_of(q))
                 : report_test::wrong_of(q);
  }
  return codes;
}

// Takes pairs of question and seconds and leaves all other questions at 0: {1, 20} and {2, 40}
// give 20, 40 and 38 zeros. Question numbers must lie in 1 to 40, as they index the vector
// directly.
std::vector<int> seconds_at(std::vector<std::pair<int, int>> given) {
  std::vector<int> s(40, 0);
  for (auto [q, seconds] : given) {
    s[q - 1] = seconds;
  }
  return s;
}

class SideReports : public ::testing::Test {
 protected:
  // Only ann's folder gets a key file and a skill file, and the whole class is scored and sorted
  // with them. Changing or removing those two therefore affects every student, not just her.
  void SetUp() override {
    student("ann", fixture_answers(), 0, testing_support::fixture_seconds());
    dir.write("class/ann/zr_zeb.dat", report_test::key_file());
    dir.write("class/ann/zr_skill.dat", testing_support::skill_file_text());
    student("bob", report_test::all_right(), 900,
            seconds_at({{1, 20}, {2, 40}}));
    student("cy", report_test::all_right(), 900, {});
    student("dee", report_test::all_right(), 900, seconds_at({{1, 90}}));
  }
  void student(const std::string& name,
               const std::string& answers,
               int seconds_left,
               const std::vector<int>& times) {
    std::filesystem::create_directories(dir.path() + "/class/" + name);
    dir.write("class/" + name + "/sr_zeb.dat",
              report_test::score_file(name, 4, seconds_left, answers));
    // An empty list means no time file, which is reported as no times recorded. A list of forty
    // zeros would still write a file, so the two are different inputs.
    if (!times.empty()) {
      dir.write("class/" + name + "/sr_time.dat",
                testing_support::time_file_text(times));
    }
  }
  // Puts the class folder last, after the options. The exit code is checked without stopping the
  // test, so the output is returned even when the code is wrong, and last_err holds the messages
  // of the latest run only.
  std::string run(std::vector<std::string> args, int expected_code = 0) {
    args.push_back("class");
    std::string out, err;
    EXPECT_EQ(run_tool(args, out, err), expected_code) << err;
    last_err = err;
    return out;
  }

  TempDir dir;
  std::string last_err;
};

TEST_F(SideReports, SkillsTable) {
  std::string out = run({"--skills"});
  // The category rows add up to ann's totals: 20 + 13 + 7 questions and 16 + 8 + 4 = 28 right. The
  // advice puts argument at 25.0 before vocabulary at 33.3. Point-of-view has the lowest
  // percentage but just one missed question, and it is not named.
  const std::string ann =
      "ann  class/ann/sr_zeb.dat\n"
      "  SKILL                             QUESTIONS  CORRECT  PERCENT\n"
      "  Key ideas and details                    20       16     80.0\n"
      "     detail                                 8        8    100.0\n"
      "     inference                              6        3     50.0\n"
      "     main-idea                              6        5     83.3\n"
      "  Craft and structure                      13        8     61.5\n"
      "     vocabulary                             6        2     33.3\n"
      "     point-of-view                          1        0      0.0\n"
      "     tone                                   6        6    100.0\n"
      "  Integration of knowledge and ideas        7        4     57.1\n"
      "     argument                               4        1     25.0\n"
      "     synthesis                              3        3    100.0\n"
      "  Practise next: argument (missed 34, 35, 36); vocabulary (missed 21, "
      "22, 23, 24)\n\n";
  // Only the start is compared because the other three students follow in the same output.
  EXPECT_EQ(out.substr(0, ann.size()), ann);
  EXPECT_NE(out.find("bob  class/bob/sr_zeb.dat\n"), std::string::npos);
  EXPECT_NE(out.find("  Practise next: nothing missed twice over\n"),
            std::string::npos);
}

TEST_F(SideReports, SkillsCsv) {
  auto rows = parse_csv(run({"--skills", "--format", "csv"}));
  // A header, then eleven rows per attempt: three categories and the eight
  // tags that have questions.
  ASSERT_EQ(rows.size(), 1u + 4 * 11);
  EXPECT_EQ(rows[0],
            (std::vector<std::string>{
                "name", "folder", "file", "test", "kind", "category", "skill",
                "questions", "correct", "percent", "missed", "practise_rank"}));
  // Four of the twenty questions are missed, 9 11 13 20, listed in one field with spaces between
  // them. The last field is empty because category rows have no practise rank.
  EXPECT_EQ(rows[1],
            (std::vector<std::string>{"ann", "class/ann", "sr_zeb.dat", "1",
                                      "category", "1", "Key ideas and details",
                                      "20", "16", "80.0", "9 11 13 20", ""}));
  EXPECT_EQ(rows[3][6], "Integration of knowledge and ideas");
  EXPECT_EQ(rows[3][9], "57.1");
  // Tags in the table's order: detail, inference, main-idea, vocabulary,
  // point-of-view, tone, argument, synthesis.
  EXPECT_EQ(rows[7], (std::vector<std::string>{
                         "ann", "class/ann", "sr_zeb.dat", "1", "tag", "2",
                         "vocabulary", "6", "2", "33.3", "21 22 23 24", "2"}));
  // Rows stay in the table's order while the rank is a column of its own: argument comes after
  // vocabulary here but is ranked 1, and vocabulary is ranked 2.
  EXPECT_EQ(rows[10], (std::vector<std::string>{
                          "ann", "class/ann", "sr_zeb.dat", "1", "tag", "3",
                          "argument", "4", "1", "25.0", "34 35 36", "1"}));
  // Rows 1 to 3 are the categories, so the fifth tag is row 8. Its empty rank agrees with the
  // table, which does not advise it either.
  EXPECT_EQ(rows[8][6], "point-of-view");
  EXPECT_EQ(rows[8][11], "");
  EXPECT_EQ(rows[11][6], "synthesis");
  // Eleven rows for ann end at 11, so bob starts at 12.
  EXPECT_EQ(rows[12][0], "bob");
  EXPECT_EQ(rows[12][9], "100.0");
}

TEST_F(SideReports, SkillsJson) {
  json doc = json::parse(run({"--skills", "--format", "json"}));
  EXPECT_EQ(doc["skill_file"], "class/ann/zr_skill.dat");
  ASSERT_EQ(doc["attempts"].size(), 4u);
  const json& ann = doc["attempts"][0];
  EXPECT_EQ(ann["categories"][1]["name"], "Craft and structure");
  EXPECT_EQ(ann["categories"][1]["questions"], 13);
  EXPECT_EQ(ann["categories"][1]["correct"], 8);
  // 8 of 13 is 61.538..., so an exact match with 61.5 shows that the JSON holds the figure already
  // rounded to one decimal.
  EXPECT_DOUBLE_EQ(ann["categories"][1]["percent"].get<double>(), 61.5);
  // The category gathers the misses of all its tags: 21 to 24 from vocabulary and 40 from
  // point-of-view, which makes the five that 13 - 8 asks for.
  EXPECT_EQ(ann["categories"][1]["missed"], json({21, 22, 23, 24, 40}));
  EXPECT_EQ(ann["tags"].size(), 8u);
  EXPECT_EQ(ann["tags"][1]["tag"], "inference");
  EXPECT_EQ(ann["tags"][1]["missed"], json({9, 11, 13}));
  EXPECT_EQ(ann["practise_next"], json({"argument", "vocabulary"}));
  // Bob missed nothing, and the member is then an empty array, not null or left out.
  EXPECT_EQ(doc["attempts"][1]["practise_next"], json::array());
}

TEST_F(SideReports, SkillItemsInEachFormat) {
  std::string table = run({"--skills", "--items"});
  const std::string first =
      "QUESTION  CATEGORY                              TAG\n"
      "       1  1 Key ideas and details               detail\n";
  EXPECT_EQ(table.substr(0, first.size()), first);
  EXPECT_NE(table.find("\n      40  2 Craft and structure                 "
                       "point-of-view\n"),
            std::string::npos);
  auto rows = parse_csv(run({"--skills", "--items", "--format", "csv"}));
  ASSERT_EQ(rows.size(), 41u);
  // The header is row 0, so a row's index is its question number. The JSON list below has no
  // header, and its element 20 is question 21.
  EXPECT_EQ(rows[33], (std::vector<std::string>{
                          "33", "3", "Integration of knowledge and ideas",
                          "argument", "1"}));
  json doc = json::parse(run({"--skills", "--items", "--format", "json"}));
  EXPECT_EQ(doc["items"][20]["tag"], "vocabulary");
  EXPECT_EQ(doc["items"][20]["category"], 2);
}

TEST_F(SideReports, ABadOrMissingSkillFileIsAnError) {
  // Removed after the fixture wrote it. Nobody else in the class has a skill file, so the tool
  // ends with 2 and prints no report, unlike a single bad student folder, which leaves the rest
  // standing.
  std::filesystem::remove(dir.path() + "/class/ann/zr_skill.dat");
  EXPECT_EQ(run({"--skills"}, 2), "");
  EXPECT_EQ(last_err,
            "zeb_report: skill file class/ann/zr_skill.dat cannot be opened\n");
  dir.write("class/ann/zr_skill.dat", "Title\r\n 1 1 detail\r\n");
  run({"--skills"}, 2);
  EXPECT_EQ(last_err,
            "zeb_report: skill file class/ann/zr_skill.dat line 3: missing; "
            "the file ends early\n");
}

TEST_F(SideReports, PacingTable) {
  std::string out = run({"--pacing"});
  // The whole output is compared, so a change to any width or to the closing line shows up here.
  // Bob's 20 and 40 seconds both fall in passage 1 and give 60; cy has a line of words in place of
  // numbers.
  EXPECT_EQ(out,
            "NAME                    FILE                                 P1  "
            "   P2     P3     P4  TOTAL\n"
            "ann                     class/ann/sr_zeb.dat                740  "
            "  300    475    240   1755\n"
            "bob                     class/bob/sr_zeb.dat                 60  "
            "    0      0      0     60\n"
            "cy                      class/cy/sr_zeb.dat              no "
            "times recorded\n"
            "dee                     class/dee/sr_zeb.dat                 90  "
            "    0      0      0     90\n"
            "Seconds per passage; the even pace is 525.\n");
}

TEST_F(SideReports, PacingCsvAndJson) {
  auto rows = parse_csv(run({"--pacing", "--format", "csv"}));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0],
            (std::vector<std::string>{"name", "folder", "file", "test",
                                      "has_times", "passage_1_seconds",
                                      "passage_2_seconds", "passage_3_seconds",
                                      "passage_4_seconds", "total_seconds"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"ann", "class/ann", "sr_zeb.dat",
                                               "1", "yes", "740", "300", "475",
                                               "240", "1755"}));
  // Without a time file the figures are empty fields, whereas a student with times and none on a
  // passage gets "0". Merging the two would make cy look like somebody who spent no time.
  EXPECT_EQ(rows[3], (std::vector<std::string>{"cy", "class/cy", "sr_zeb.dat",
                                               "1", "no", "", "", "", "", ""}));
  json doc = json::parse(run({"--pacing", "--format", "json"}));
  EXPECT_EQ(doc["even_pace_seconds"], 525);
  EXPECT_EQ(doc["attempts"][0]["passage_seconds"], json({740, 300, 475, 240}));
  EXPECT_EQ(doc["attempts"][0]["total_seconds"], 1755);
  EXPECT_EQ(doc["attempts"][1]["passage_seconds"], json({60, 0, 0, 0}));
  EXPECT_EQ(doc["attempts"][2]["has_times"], false);
  // JSON keeps the same difference: the total is null, not 0.
  EXPECT_TRUE(doc["attempts"][2]["total_seconds"].is_null());
}

TEST_F(SideReports, PacingItemsAreMediansOverTheAttemptsWithTimes) {
  // ann, bob and dee have times; cy has none and is left out. Question 1:
  // 20, 60, 90 gives 60; question 2: 0, 40, 60 gives 40; question 3: 0, 0,
  // 200 gives 0; question 21: 0, 0, 250 gives 0.
  std::string table = run({"--pacing", "--items"});
  // Each line is 33 characters and a line break, so four lines of 34 cover the heading and the
  // first three questions.
  EXPECT_EQ(table.substr(0, 4 * 34),
            "QUESTION  PASSAGE  MEDIAN SECONDS\n"
            "       1        1            60.0\n"
            "       2        1            40.0\n"
            "       3        1             0.0\n");
  EXPECT_NE(table.find("Medians over the 3 attempts with times.\n"),
            std::string::npos);
  auto rows = parse_csv(run({"--pacing", "--items", "--format", "csv"}));
  ASSERT_EQ(rows.size(), 41u);
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "1", "3", "60.0", "1"}));
  EXPECT_EQ(rows[21], (std::vector<std::string>{"21", "3", "3", "0.0", "1"}));
  json doc = json::parse(run({"--pacing", "--items", "--format", "json"}));
  EXPECT_EQ(doc["attempts_with_times"], 3);
  // Element 1 is question 2, whose times 0, 40 and 60 have 40 in the middle.
  EXPECT_DOUBLE_EQ(doc["items"][1]["median_seconds"].get<double>(), 40.0);
  EXPECT_EQ(doc["items"][39]["passage"], 4);
}

// Question 1 is read from seconds[0]. With two attempts the result is (60 + 25) / 2 = 42.5, with
// one it is that attempt's own time, and with none it is -1, a value no real time can have.
TEST(MedianSeconds, EvenCountsTakeTheMeanOfTheMiddleTwo) {
  QuestionTimes a, b;
  a.seconds[0] = 60;
  b.seconds[0] = 25;
  EXPECT_DOUBLE_EQ(report::median_seconds({a, b}, 1), 42.5);
  EXPECT_DOUBLE_EQ(report::median_seconds({a}, 1), 60.0);
  EXPECT_DOUBLE_EQ(report::median_seconds({}, 1), -1.0);
}

TEST_F(SideReports, KeptAttemptsReadTheirOwnTimes) {
  std::filesystem::create_directories(dir.path() + "/class/bob/history");
  dir.write("class/bob/history/2001-09-09T01-46-40.dat",
            report_test::score_file("bob", 4, 0, report_test::all_right()));
  // The kept attempt's times sit beside its score file under the same name with another ending.
  // Question 35 belongs to passage 4, and 77 differs from the 60 seconds in bob's current file, so
  // the row shows which of the two was read.
  dir.write("class/bob/history/2001-09-09T01-46-40.time",
            testing_support::time_file_text(seconds_at({{35, 77}})));
  auto rows = parse_csv(run({"--pacing", "--history", "--format", "csv"}));
  // A header, the four current attempts and the kept one. The kept one is row 2, straight after
  // ann.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[2], (std::vector<std::string>{
                         "bob", "class/bob", "history/2001-09-09T01-46-40.dat",
                         "1", "yes", "0", "0", "0", "77", "77"}));
}

TEST_F(SideReports, SkillsAndPacingTogetherIsAUsageError) {
  run({"--skills", "--pacing"}, 2);
  // Only one word of the message is checked, so the rest of its wording can change without failing
  // the test.
  EXPECT_NE(last_err.find("excludes"), std::string::npos) << last_err;
}

}  // namespace
