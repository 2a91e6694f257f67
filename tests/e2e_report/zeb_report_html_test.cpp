// zeb_report's page as a teacher opens it: the HTML the program writes,
// checked strictly and read back table by table, then opened, drawn and
// printed by headless Chromium, whose DOM must say the same.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/e2e_report/report_program.h"
#include "tests/support/skill_files.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/report/class_fixture.h"

namespace {

using nlohmann::json;
using report_e2e::Finished;
using report_e2e::run_command;
using report_e2e::run_program;
using testing_support::TempDir;

const std::string kChecker =
    std::string(ZEB_SOURCE_DIR) + "/tests/e2e_report/html_check.py";

// The page checker's reading of a page or DOM; a fault fails the test.
json read_page(const std::string& file, const char* mode = "page") {
  // The checker is a Python script that prints what it read as JSON and its faults on standard
  // error. The mode tells it whether the file is a page as zeb_report wrote it or a DOM dumped by
  // the browser.
  Finished check = run_command({ZEB_PYTHON3, kChecker, mode, file});
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.err, "");
  // json::parse throws on empty text, so a checker that printed nothing yields an empty object
  // here, after the checks above have already failed the test.
  return check.out.empty() ? json::object() : json::parse(check.out);
}

// Writes the report of the arguments to class.html, the exit status seen.
int write_page(const std::vector<std::string>& args) {
  // The page goes to the same class.html on each call, so a second call in one test replaces the
  // first page. The status is returned unjudged, because a class with a skipped folder gives 1 and
  // one without gives 0.
  std::vector<std::string> all = {"--format", "html", "-o", "class.html"};
  all.insert(all.end(), args.begin(), args.end());
  Finished run = run_program(all);
  EXPECT_EQ(run.out, "") << "the page goes to the file";
  return run.status;
}

json rows(const json& page, const std::string& table) {
  // The page is const here, and the const operator[] of the JSON library requires the key to
  // exist, so ask only for tables the page has. Row 0 is the heading row, which is why row 21 of a
  // question table is question 21.
  return page["tables"][table]["rows"];
}

// Rows of cells as the checker gives them (pairs would make an object).
json cells(const std::vector<std::vector<std::string>>& table) {
  return json(table);
}

// The worked class of the other report tests, and a folder without a score
// file. Totals 39, 20, 10, 1 and a cleared file.
class WorkedClass : public ::testing::Test {
 protected:
  void SetUp() override {
    report_test::make_class(dir, "class");
    // This folder makes zeb_report exit with 1 in the tests of this fixture and gives the page its
    // skipped section.
    std::filesystem::create_directory("class/zed");
  }
  TempDir dir;
};

TEST_F(WorkedClass, EveryChartHasItsTableAndTheFiguresAreTheReports) {
  ASSERT_EQ(write_page({"class"}), 1);
  json page = read_page("class.html");
  EXPECT_EQ(page["sections"], json({"class", "topics", "items", "choices",
                                    "students", "skipped"}));
  EXPECT_EQ(page["charts"], 4);  // totals, topics, items, choices
  json texts = page["texts"];
  EXPECT_EQ(texts["attempts-read"], "5");
  EXPECT_EQ(texts["attempts-answered"], "4");
  EXPECT_EQ(texts["skipped-count"], "1");
  // Eve's cleared file counts as read but not as answered, so the mean is (39 + 20 + 10 + 1) / 4 =
  // 17.5; over five attempts it would be 14.0. The median lies between the middle two, (10 + 20) /
  // 2 = 15.0.
  EXPECT_EQ(texts["class-mean"], "17.5");
  EXPECT_EQ(texts["class-median"], "15.0");
  EXPECT_EQ(rows(page, "class-table"), cells({{"Total correct", "Attempts"},
                                              {"1", "1"},
                                              {"10", "1"},
                                              {"20", "1"},
                                              {"39", "1"}}));
  // Topics come weakest first. Each has 10 questions, so a mean of 2.5 correct is 25.0%, and the
  // four means add up to the class mean: 2.5 + 2.5 + 5.0 + 7.5 = 17.5.
  EXPECT_EQ(rows(page, "topics-table"),
            cells({{"Topic", "Mean percent", "Mean correct", "Questions"},
                   {"Social Studies", "25.0%", "2.5", "10"},
                   {"Natural Sciences", "25.0%", "2.5", "10"},
                   {"Humanities", "50.0%", "5.0", "10"},
                   {"Prose Fiction", "75.0%", "7.5", "10"}}));
  json items = rows(page, "items-table");
  ASSERT_EQ(items.size(), 41u);
  // The columns are question, key, facility, discrimination and remarks. Three of the four
  // answered attempts have question 1 right, hence 0.75.
  EXPECT_EQ(items[1], json({"1", "A", "0.75", "1.00", ""}));
  EXPECT_EQ(items[11], json({"11", "C", "0.50", "1.00", ""}));
  EXPECT_EQ(items[21],
            json({"21", "A", "0.25", "1.00", "hard: facility below 0.30"}));
  // One of four is right, 0.25. The discrimination is the top group's share less the bottom
  // group's: the best attempt missed this question and the weakest got it, 0 - 1 = -1.00, so both
  // remarks apply.
  EXPECT_EQ(items[40],
            json({"40", "J", "0.25", "-1.00",
                  "hard: facility below 0.30; weak discrimination: below "
                  "0.20"}));
  // Questions 21 to 40 are the ones to look at, and only they.
  json flagged = texts["flagged"];
  ASSERT_EQ(flagged.size(), 20u) << flagged;
  EXPECT_EQ(flagged[0], "Question 21: hard: facility below 0.30");
  // Question 40 draws F twice and its key J once: F is its trap. On 21 to
  // 39 the wrong choice draws as many as the key.
  json choices = rows(page, "choices-table");
  ASSERT_EQ(choices.size(), 41u);
  // The star marks the key's share and the shares of a row add up to 1. The last column names a
  // wrong choice that draws at least as many as the key, and stays empty at 0.25 against 0.75.
  EXPECT_EQ(choices[1],
            json({"1", "*0.75", "0.25", "0.00", "0.00", "0.00", ""}));
  EXPECT_EQ(choices[21],
            json({"21", "*0.25", "0.25", "0.00", "0.00", "0.50", "B"}));
  EXPECT_EQ(choices[40],
            json({"40", "0.50", "0.00", "0.00", "*0.25", "0.25", "F"}));
  json students = rows(page, "students-table");
  ASSERT_EQ(students.size(), 6u);
  // The last four columns are the percentages by topic: Ann's 39 of 40 is one miss in the fourth
  // topic, 9 of 10.
  EXPECT_EQ(students[1], json({"Ann Lee", "class/ann", "Test Mode completed",
                               "39", "100.0", "100.0", "100.0", "90.0"}));
  // A cleared attempt is left out of the class figures but keeps its row here, with zeros.
  EXPECT_EQ(students[5], json({"Eve", "class/eve", "No options in progress",
                               "0", "0.0", "0.0", "0.0", "0.0"}));
  EXPECT_EQ(texts["skipped-list"],
            json({"class/zed: no score file (sr_zeb.dat)"}));
}

TEST_F(WorkedClass, WithTheHistoryEachStudentHasTheTotalsOverAttempts) {
  std::filesystem::create_directories("class/bob/history");
  // Bob's earlier attempt has 5 right and lies in his history folder, beside the current score
  // file with 20.
  dir.write("class/bob/history/2026-01-01T08-00-00.dat",
            report_test::score_file("Bob", 4, 0,
                                    report_test::right_from_to(1, 5, '9')));
  ASSERT_EQ(write_page({"--history", "class"}), 1);
  std::string html = dir.read("class.html");
  // The chart's label gives the totals from the oldest to the latest, so the history's 5 stands
  // before the current 20.
  EXPECT_NE(html.find("aria-label=\"totals over attempts: 5, 20\""),
            std::string::npos);
  json students = rows(read_page("class.html"), "students-table");
  ASSERT_EQ(students.size(), 6u);
  EXPECT_EQ(students[0].back(), "Totals over attempts");
  EXPECT_EQ(students[2][3], "20") << "the latest attempt's total";
  // The added ninth column counts the attempts: two for Bob, one for Ann, who has no history
  // folder.
  EXPECT_EQ(students[2][8], "2");
  EXPECT_EQ(students[1][8], "1");
}

TEST(HtmlNames, AreEscapedAndBytesThatAreNotUtf8ShowTheReplacement) {
  TempDir dir;
  // The third name starts with two bytes that cannot occur in UTF-8 and holds an escape character.
  // Its literal is split because A and b are hex digits and would be read as part of the \xfe
  // escape.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"a", "<script>alert</script>"},
      {"b", "Tom & \"Jerry\" <b>"},
      {"c",
       "\xff\xfe"
       "Ab\x1b[2J"},
  };
  for (const auto& [folder, name] : names) {
    std::filesystem::create_directories("class/" + folder);
    dir.write("class/" + folder + "/zr_zeb.dat", report_test::key_file());
    dir.write("class/" + folder + "/sr_zeb.dat",
              report_test::score_file(name, 4, 0, report_test::all_right()));
  }
  // A folder without a score file, so its name appears in the skipped list. It already contains
  // "&amp;", which has to be escaped once more to be shown as those five characters.
  std::filesystem::create_directories("class/<i>&amp;");
  ASSERT_EQ(write_page({"class"}), 1);
  std::string html = dir.read("class.html");
  // These searches run on the raw HTML, where an unescaped name would appear as an element. The
  // table cells below come decoded from the checker and so must equal the names as given.
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_EQ(html.find("<i>"), std::string::npos);
  json page = read_page("class.html");
  json students = rows(page, "students-table");
  ASSERT_EQ(students.size(), 4u);
  EXPECT_EQ(students[1][0], "<script>alert</script>");
  EXPECT_EQ(students[2][0], "Tom & \"Jerry\" <b>");
  // Each of the two bad bytes becomes one replacement character, EF BF BD in UTF-8, and the escape
  // character becomes a question mark.
  EXPECT_EQ(students[3][0],
            "\xEF\xBF\xBD\xEF\xBF\xBD"
            "Ab?[2J");
  EXPECT_EQ(page["texts"]["skipped-list"],
            json({"class/<i>&amp;: no score file (sr_zeb.dat)"}));
}

TEST(HtmlSmallClasses, AnEmptyClassGetsAPageThatSaysSo) {
  TempDir dir;
  std::filesystem::create_directories("class/ann");
  std::filesystem::create_directories("class/bob");
  // Both folders lack a score file, so the status is 1, yet a page is written that has only the
  // skipped section.
  ASSERT_EQ(write_page({"class"}), 1);
  json page = read_page("class.html");
  EXPECT_EQ(page["sections"], json({"skipped"}));
  EXPECT_EQ(page["texts"]["attempts-read"], "0");
  EXPECT_NE(page["texts"]["no-attempts"].get<std::string>().find(
                "No attempt holds an answer"),
            std::string::npos);
  EXPECT_EQ(page["texts"]["skipped-list"].size(), 2u);
}

TEST(HtmlSmallClasses, OneAttemptIsItsOwnMeanAndMedian) {
  TempDir dir;
  std::filesystem::create_directories("ann");
  dir.write("ann/zr_zeb.dat", report_test::key_file());
  dir.write("ann/sr_zeb.dat",
            report_test::score_file("Ann", 4, 0,
                                    report_test::right_from_to(1, 25, '9')));
  // The student's folder itself is the argument here, and with nothing skipped the page has no
  // skipped section.
  ASSERT_EQ(write_page({"ann"}), 0);
  json page = read_page("class.html");
  EXPECT_EQ(page["sections"],
            json({"class", "topics", "items", "choices", "students"}));
  EXPECT_EQ(page["texts"]["class-mean"], "25.0");
  EXPECT_EQ(page["texts"]["class-median"], "25.0");
  EXPECT_EQ(rows(page, "class-table"),
            cells({{"Total correct", "Attempts"}, {"25", "1"}}));
  // The one attempt is both the top and the bottom group.
  EXPECT_EQ(rows(page, "items-table")[1][3], "0.00");
}

// A skill file: questions 1 to 10 detail, 11 to 20 inference (both Key
// ideas and details), 21 to 30 vocabulary (Craft and structure), 31 to 40
// argument (Integration of knowledge and ideas).
std::string four_skills() {
  std::vector<std::string> lines;
  for (int q = 1; q <= 40; ++q) {
    const char* skill = q <= 10   ? " 1 detail"
                        : q <= 20 ? " 1 inference"
                        : q <= 30 ? " 2 vocabulary"
                                  : " 3 argument";
    // The question number is padded to two places, followed by the category number and the tag:
    // question 7 gives " 7 1 detail" and question 21 gives "21 2 vocabulary".
    lines.push_back((q < 10 ? " " : "") + std::to_string(q) + skill);
  }
  return testing_support::skill_file_text(lines);
}

// Seconds on the first question of each passage, none elsewhere.
std::string times_of(int p1, int p2, int p3, int p4) {
  std::vector<int> seconds(40, 0);
  // A passage has ten questions, so indexes 0, 10, 20 and 30 are questions 1, 11, 21 and 31, and
  // each passage's sum is exactly the argument.
  seconds[0] = p1;
  seconds[10] = p2;
  seconds[20] = p3;
  seconds[30] = p4;
  return testing_support::time_file_text(seconds);
}

// ann right on 1 to 30, bob on 1 to 10 (wrong choices after), cy cleared:
//   detail 20 of 20 = 100%, inference 10 of 20 = 50%, vocabulary 10 of 20
//   = 50%, argument 0 of 20 = 0%; Key ideas 30 of 40 = 75%, Craft 50%,
//   Integration 0%; cy holds no answer and is in none of them.
// Times: ann 600, 300, 480, 120 s; bob 420, 540, 0, 60 s; the medians of
//   two are their means: 510 s (8:30), 420 (7:00), 240 (4:00), 90 (1:30).
class SkillsAndPacing : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"class/ann", "class/bob", "class/cy"}) {
      std::filesystem::create_directories(name);
    }
    dir.write("class/ann/zr_zeb.dat", report_test::key_file());
    dir.write("class/ann/sr_zeb.dat",
              report_test::score_file("Ann", 4, 600,
                                      report_test::right_from_to(1, 30, 'w')));
    dir.write("class/bob/sr_zeb.dat",
              report_test::score_file("Bob", 4, 600,
                                      report_test::right_from_to(1, 10, 'w')));
    // Forty zeros are an attempt without an answer: cy is read, and gets no folder message, but
    // does not enter the means.
    dir.write("class/cy/sr_zeb.dat",
              report_test::score_file("Cy", 0, 2100, std::string(40, '0')));
  }
  TempDir dir;
};

TEST_F(SkillsAndPacing, WithoutTheirFilesThePageHasNeitherSection) {
  ASSERT_EQ(write_page({"class"}), 0);
  json page = read_page("class.html");
  EXPECT_EQ(page["sections"],
            json({"class", "topics", "items", "choices", "students"}));
  EXPECT_EQ(page["charts"], 4);
  // A time file of zeros is no times.
  dir.write("class/ann/sr_time.dat", times_of(0, 0, 0, 0));
  // The exit status stays 0: missing skill and time files, or times that are all zero, only leave
  // their sections out.
  ASSERT_EQ(write_page({"class"}), 0);
  EXPECT_EQ(read_page("class.html")["sections"],
            json({"class", "topics", "items", "choices", "students"}));
}

TEST_F(SkillsAndPacing, ThePageCarriesTheClassFiguresWeakestFirst) {
  // The skill file lies in ann's folder alone but serves the whole class: bob's answers are
  // counted by it too, which is how detail comes to 20 of 20.
  dir.write("class/ann/zr_skill.dat", four_skills());
  dir.write("class/ann/sr_time.dat", times_of(600, 300, 480, 120));
  dir.write("class/bob/sr_time.dat", times_of(420, 540, 0, 60));
  ASSERT_EQ(write_page({"class"}), 0);
  json page = read_page("class.html");
  EXPECT_EQ(page["sections"], json({"class", "topics", "skills", "items",
                                    "choices", "students", "pacing"}));
  // The four charts of a plain page, and one each for skills and pacing.
  EXPECT_EQ(page["charts"], 6);
  EXPECT_EQ(page["texts"]["attempts-answered"], "2");
  // Categories come before tags, and each kind runs from weakest to strongest. Key ideas and
  // details covers 20 questions, ann has 20 of them right and bob 10, so the mean is 15.0 and
  // 75.0%.
  EXPECT_EQ(
      rows(page, "skills-table"),
      cells({{"Skill", "Mean percent", "Kind", "Mean correct", "Questions"},
             {"Integration of knowledge and ideas", "0.0%", "category", "0.0",
              "10"},
             {"Craft and structure", "50.0%", "category", "5.0", "10"},
             {"Key ideas and details", "75.0%", "category", "15.0", "20"},
             {"argument", "0.0%", "tag", "0.0", "10"},
             {"inference", "50.0%", "tag", "5.0", "10"},
             {"vocabulary", "50.0%", "tag", "5.0", "10"},
             {"detail", "100.0%", "tag", "10.0", "10"}}));
  // The even pace of 8:45 over four passages makes 35 minutes. On passage 3 bob's 0 seconds count
  // as a time, since his file has times elsewhere: the median of 480 and 0 is 240 seconds, 4:00,
  // from 2 attempts.
  EXPECT_EQ(
      rows(page, "pacing-table"),
      cells({{"Passage", "Class median", "Even pace", "Attempts with times"},
             {"Passage 1", "8:30", "8:45", "2"},
             {"Passage 2", "7:00", "8:45", "2"},
             {"Passage 3", "4:00", "8:45", "2"},
             {"Passage 4", "1:30", "8:45", "2"}}));
  // The even pace is a tick across each passage's bar at 8.75 of the 12
  // minutes of the scale: 240 + 8.75 / 12 * 380 units along.
  std::string html = dir.read("class.html");
  size_t pacing = html.find("<section id=\"pacing\"");
  ASSERT_NE(pacing, std::string::npos);
  int ticks = 0;
  // The search starts at the pacing section, so charts before it are not counted. The step of one
  // character moves past a match that would otherwise be found again without end. 240 + 277.083
  // gives the 517.083 searched for.
  for (size_t at = pacing;
       (at = html.find("<line x1=\"517.083\"", at)) != std::string::npos;
       ++at) {
    ++ticks;
  }
  EXPECT_EQ(ticks, 4);
}

TEST_F(SkillsAndPacing, AFaultySkillFileIsNamedAndItsSectionLeftOut) {
  dir.write("class/ann/zr_skill.dat", "Title\r\n 1 1 detail\r\n");
  Finished run = run_program({"--format", "html", "-o", "class.html", "class"});
  // A faulty skill file is reported but is no skipped folder: the status stays 0 and the other
  // sections are written.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "zeb_report: skill file class/ann/zr_skill.dat line 3: missing; "
            "the file ends early; the page has no skills section for test "
            "1\n");
  EXPECT_EQ(read_page("class.html")["sections"],
            json({"class", "topics", "items", "choices", "students"}));
}

// Two tests in each student folder, test 2 keyed 2 on every question:
//   test 1: ann 40, bob 20      test 2: ann 40, bob 0
class TwoTests : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string second(40, '2');
    std::string topics;
    for (int q = 1; q <= 40; ++q) {
      // Integer division gives the topic digit: questions 1 to 10 give '1', question 11 gives (11
      // - 1) / 10 + 1 = '2', and question 40 gives '4'.
      topics += static_cast<char>('0' + (q - 1) / 10 + 1);
    }
    // The second line of the key holds 40 answers and then 40 topic digits. It has to be built
    // before the student calls below that write it.
    second_key_ = "TEST 2 KEY\r\n" + second + topics + "\r\n";
    student("class/ann/test1", report_test::key_file(), "Ann",
            report_test::all_right());
    student("class/ann/test2", second_key_, "Ann", second);
    student("class/bob/test1", report_test::key_file(), "Bob",
            report_test::right_from_to(1, 20, 'w'));
    // Bob answers 1 where test 2's key is 2, so he has none right.
    student("class/bob/test2", second_key_, "Bob", std::string(40, '1'));
  }
  void student(const std::string& folder,
               const std::string& key,
               const std::string& name,
               const std::string& answers) {
    // The student's folder is made along with the first test folder; on the second call it already
    // exists, which create_directories accepts.
    std::filesystem::create_directories(folder);
    dir.write(folder + "/zr_zeb.dat", key);
    dir.write(folder + "/sr_zeb.dat",
              report_test::score_file(name, 4, 600, answers));
  }
  TempDir dir;
  std::string second_key_;
};

TEST_F(TwoTests, EachTestHasItsOwnGroupOfSectionsOnOnePage) {
  ASSERT_EQ(write_page({"class"}), 0);
  json page = read_page("class.html");
  // With two tests on a page the section ids carry the test's number, so that no id occurs twice.
  EXPECT_EQ(
      page["sections"],
      json({"test-1-class", "test-1-topics", "test-1-items", "test-1-choices",
            "test-1-students", "test-2-class", "test-2-topics", "test-2-items",
            "test-2-choices", "test-2-students"}));
  EXPECT_EQ(page["charts"], 8);
  json headings;
  for (const json& h : page["headings"]) {
    // A heading comes as its tag and its text; only those whose text starts with "Test " are kept,
    // which leaves the two that open a group.
    if (h[1].get<std::string>().rfind("Test ", 0) == 0) {
      headings.push_back(h);
    }
  }
  EXPECT_EQ(headings, cells({{"h2", "Test 1"}, {"h2", "Test 2"}}));
  json texts = page["texts"];
  EXPECT_EQ(texts["test-1-attempts-read"], "2");
  EXPECT_EQ(texts["test-2-attempts-read"], "2");
  // Each mean is taken within its test: (40 + 20) / 2 = 30.0 and (40 + 0) / 2 = 20.0. Pooling the
  // four attempts would give 25.0 for both.
  EXPECT_EQ(texts["test-1-class-mean"], "30.0");
  EXPECT_EQ(texts["test-2-class-mean"], "20.0");
  // Each test's questions by its own key: never the other test's.
  json first = rows(page, "test-1-items-table");
  json second = rows(page, "test-2-items-table");
  ASSERT_EQ(first.size(), 41u);
  ASSERT_EQ(second.size(), 41u);
  // Both students have question 2 right, so the facility is 1.00 and the groups do not differ: 1 -
  // 1 = 0.00, which earns both remarks.
  EXPECT_EQ(first[2], json({"2", "G", "1.00", "0.00",
                            "easy: facility "
                            "above 0.90; weak discrimination: below 0.20"}));
  // Key digit 2 reads as B on an odd question and as G on an even one, as in the row above.
  EXPECT_EQ(second[1][1], "B");
  EXPECT_EQ(second[1][2], "0.50");
  EXPECT_EQ(second[3][1], "B");
  EXPECT_EQ(rows(page, "test-2-students-table")[2][1], "class/bob/test2");
}

TEST_F(TwoTests, TestNAloneIsTheSingleTestPageAndEveryFormatGoesToTheFile) {
  // With one test chosen the ids lose their prefix and the page has the same sections as that of a
  // class with a single test.
  ASSERT_EQ(write_page({"--test", "2", "class"}), 0);
  json page = read_page("class.html");
  EXPECT_EQ(page["sections"],
            json({"class", "topics", "items", "choices", "students"}));
  EXPECT_EQ(page["texts"]["class-mean"], "20.0");
  EXPECT_EQ(rows(page, "students-table")[1][1], "class/ann/test2");
  for (const char* format : {"table", "csv", "json"}) {
    Finished run = run_program(
        {"--test", "2", "--format", format, "-o", "report.out", "class"});
    EXPECT_EQ(run.status, 0) << format << run.err;
    EXPECT_EQ(run.out, "") << format;
    std::string written = dir.read("report.out");
    // The folder column tells the tests apart: test 2's rows must be in the file and test 1's must
    // not.
    EXPECT_NE(written.find("class/bob/test2"), std::string::npos) << format;
    EXPECT_EQ(written.find("class/bob/test1"), std::string::npos) << format;
  }
}

TEST_F(TwoTests, EachTestHasTheSkillsOfItsOwnSkillFile) {
  // Test 2's skill file alone: test 1 has no skills section.
  dir.write("class/ann/test2/zr_skill.dat", four_skills());
  ASSERT_EQ(write_page({"class"}), 0);
  json page = read_page("class.html");
  json sections = page["sections"];
  EXPECT_EQ(std::count(sections.begin(), sections.end(), "test-2-skills"), 1);
  EXPECT_EQ(std::count(sections.begin(), sections.end(), "test-1-skills"), 0);
  // Test 2 keyed 2 throughout: ann right on all, bob on none.
  json skills = rows(page, "test-2-skills-table");
  // The heading, three categories and four tags.
  ASSERT_EQ(skills.size(), 8u);
  // Ann has all 20 questions right and bob none, so the mean is 10.0 of 20.
  EXPECT_EQ(skills[1],
            json({"Key ideas and details", "50.0%", "category", "10.0", "20"}));
}

// Headless Chromium, as the test set-up installs it.
class InChromium : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"chromium", "chromium-browser"}) {
      for (const char* folder : {"/usr/bin/", "/usr/local/bin/"}) {
        if (::access((std::string(folder) + name).c_str(), X_OK) == 0) {
          // The loops do not stop at the first hit, so a later name or folder replaces an earlier
          // one.
          browser_ = std::string(folder) + name;
        }
      }
    }
    if (browser_.empty()) {
      // A skip in SetUp also keeps the test body from running, so no test starts an empty browser
      // path.
      GTEST_SKIP() << "Chromium is not installed (scripts/setup.sh installs "
                      "the Debian package chromium)";
    }
    report_test::make_class(dir, "class");
    std::filesystem::create_directory("class/zed");
    // Replaces Ann's file with one whose name is markup, before the page is written, so the
    // browser meets that name in the table.
    dir.write("class/ann/sr_zeb.dat",
              report_test::score_file("<script>x()</script>&", 4, 754,
                                      report_test::all_right()));
    ASSERT_EQ(write_page({"class"}), 1);
    url_ = "file://" + dir.path() + "/class.html";
  }

  Finished browse(const std::vector<std::string>& what) {
    // Bounded, so that a browser that hangs fails the test instead.
    std::vector<std::string> argv = {"timeout",
                                     "60",
                                     browser_,
                                     "--headless",
                                     "--disable-gpu",
                                     "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--user-data-dir=" + dir.path() +
                                         "/profile-" + std::to_string(runs_++)};
    // The sandbox cannot start as root; for any other user it stays on.
    if (geteuid() == 0) {
      argv.push_back("--no-sandbox");
    }
    argv.insert(argv.end(), what.begin(), what.end());
    return run_command(argv);
  }

  TempDir dir;
  std::string browser_, url_;
  int runs_ = 0;
};

TEST_F(InChromium, TheDomHoldsTheSectionsCountsFlagsAndEscapedNames) {
  Finished run = browse({"--dump-dom", url_});
  ASSERT_EQ(run.status, 0) << run.err;
  // The checker reads files, so the dumped DOM is saved first. Comparing it with the page's own
  // reading shows whether the browser's parser built the same tables as the strict one.
  dir.write("dom.html", run.out);
  json dom = read_page("dom.html", "dom");
  json page = read_page("class.html");
  EXPECT_EQ(dom["sections"], page["sections"]);
  EXPECT_EQ(dom["tables"], page["tables"]);
  EXPECT_EQ(dom["texts"]["attempts-read"], "5");
  // Ann is right on all 40 here, so question 40 has 0.50 and is no longer hard. Its top and bottom
  // attempts both have it right, a discrimination of 0.00, so it stays flagged and the count is
  // still 20.
  EXPECT_EQ(dom["texts"]["flagged"].size(), 20u);
  EXPECT_EQ(rows(dom, "students-table")[1][0], "<script>x()</script>&");
  // The page has no script of its own, so a script element in the DOM could only come from the
  // name.
  EXPECT_EQ(run.out.find("<script>"), std::string::npos)
      << "the name is text, not an element";
}

TEST_F(InChromium, TheScreenshotIsAPageOfTheSizeAsked) {
  std::string png = dir.path() + "/page.png";
  Finished run = browse({"--screenshot=" + png, "--window-size=1000,1400",
                         "--hide-scrollbars", url_});
  ASSERT_EQ(run.status, 0) << run.err;
  Finished facts = run_command({ZEB_PYTHON3, kChecker, "png", png});
  ASSERT_EQ(facts.status, 0) << facts.err;
  json image = json::parse(facts.out);
  EXPECT_EQ(image["width"], 1000);
  EXPECT_EQ(image["height"], 1400);
  // An image of the right size could still be empty; more than one colour shows that something was
  // drawn.
  EXPECT_GT(image["colours"].get<int>(), 1) << "a blank page";
}

// Printed on each paper size through the page's print style.
TEST_F(InChromium, ItPrintsOnA4AndLetter) {
  std::string html = dir.read("class.html");
  for (const char* size : {"A4", "letter"}) {
    // Each round starts from the unchanged page, so the size rule of one round does not carry over
    // into the next.
    std::string copy = html;
    // Replacing zero characters inserts the rule at the end of the style sheet, where it overrides
    // a page size set earlier. The page must contain "</style>", or replace throws for a position
    // outside the text.
    copy.replace(copy.find("</style>"), 0,
                 std::string("@page { size: ") + size + "; }\n");
    dir.write("print.html", copy);
    std::string pdf = dir.path() + "/page.pdf";
    Finished run = browse({"--print-to-pdf=" + pdf, "--no-pdf-header-footer",
                           "file://" + dir.path() + "/print.html"});
    ASSERT_EQ(run.status, 0) << run.err;
    Finished info = run_command({"pdfinfo", pdf});
    ASSERT_EQ(info.status, 0) << info.err;
    size_t at = info.out.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info.out;
    // "Pages:" is 6 characters long, and stoi skips the blanks after it and stops behind the
    // number.
    EXPECT_GT(std::stoi(info.out.substr(at + 6)), 0);
    // pdfinfo puts the name of a paper size it knows in brackets behind the measurements, so this
    // shows that the size rule was followed.
    EXPECT_NE(info.out.find(std::string("(") +
                            (size[0] == 'A' ? "A4" : "letter") + ")"),
              std::string::npos)
        << info.out;
  }
}

}  // namespace

namespace {

// The checker itself: each of these pages has one fault it must name.
struct BadPage {
  const char* what;
  const char* body;   // inside <main>
  // Only part of the message is given, so the checker may add the place or the element without
  // breaking the test.
  const char* fault;  // part of the message
};

// GoogleTest finds this function through the type's namespace and prints the short description for
// a failed case in place of the struct's raw bytes.
void PrintTo(const BadPage& c, std::ostream* out) {
  *out << c.what;
}

// The bodies stand behind an h1 in the frame, which is why an h3 alone already skips a level.
const BadPage kBadPages[] = {
    {"an element left open", "<section id=\"s\"><p>x</section>", "closes"},
    {"a script", "<script>x()</script>", "a script"},
    {"an id twice", "<p id=\"a\">x</p><p id=\"a\">y</p>", "twice"},
    {"a table without a caption", "<table><tr><td>1</td></tr></table>",
     "caption"},
    {"a chart without a label", "<svg role=\"img\"></svg>", "label"},
    {"a heading level skipped", "<h3>x</h3>", "after h1"},
    {"an unknown entity", "<p>&nbspx; &bogus;</p>", "unknown entity"},
    {"a file fetched", "<p style=\"background: url(x.png)\">x</p>", "fetches"},
    {"a control character", "<p>\x1b[2J</p>", "control character"},
    {"a handler", "<p onclick=\"x\">x</p>", "handler"},
    {"a void element closed", "<p>x<br></br></p>", "void"},
};

class HtmlChecker : public ::testing::TestWithParam<BadPage> {};

TEST_P(HtmlChecker, NamesTheFaultOfABadPage) {
  const BadPage& c = GetParam();
  TempDir dir;
  const std::string frame =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<title>t</title></head><body><main><h1>t</h1>";
  dir.write("good.html", frame + "<p>x</p></main></body></html>\n");
  dir.write("bad.html", frame + c.body + "</main></body></html>\n");
  // The same frame with a plain paragraph has to pass, which shows that the fault in the other
  // page comes from its body and not from the frame.
  EXPECT_EQ(run_command({ZEB_PYTHON3, kChecker, "page", "good.html"}).status,
            0);
  Finished check = run_command({ZEB_PYTHON3, kChecker, "page", "bad.html"});
  EXPECT_EQ(check.status, 1);
  // Status 1 alone would also fit a fault other than the one meant, so the message has to contain
  // the expected words.
  EXPECT_NE(check.err.find(c.fault), std::string::npos) << check.err;
}

// Each row of the table becomes a test of its own, so one failing page does not hide the others.
INSTANTIATE_TEST_SUITE_P(Table, HtmlChecker, ::testing::ValuesIn(kBadPages));

}  // namespace
