// zeb_report per attempt: the scores of a small class worked out by hand,
// in each of the three formats, the history in the order it was kept, and
// names that the formats must carry safely.
#include <filesystem>
#include <map>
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

// What the class fixture's students score, by hand.
struct Expected {
  const char* folder;
  const char* name;
  int status;
  const char* status_text;
  // 2100 less the seconds left in the score file, as in ann's 2100 - 754 = 1346.
  int time_used;
  int correct;
  double percent;
  int topic_correct[4];  // Prose Fiction, Humanities, Social Studies, Natural
                         // Sciences, ten questions each
  double topic_percent[4];
};

// Rows are matched by index with the tool's output, so they stand in the order of its attempts, by
// folder name, and a student added to make_class needs a row at the same place.
const std::vector<Expected> kClass = {
    {"class/ann",
     "Ann Lee",
     4,
     "Test Mode completed",
     1346,
     39,
     97.5,
     {10, 10, 10, 9},
     {100.0, 100.0, 100.0, 90.0}},
    {"class/bob",
     "Bob",
     4,
     "Test Mode completed",
     2100,
     20,
     50.0,
     {10, 10, 0, 0},
     {100.0, 100.0, 0.0, 0.0}},
    {"class/cy",
     "Cy",
     1,
     "Test Mode in progress",
     600,
     10,
     25.0,
     {10, 0, 0, 0},
     {100.0, 0.0, 0.0, 0.0}},
    {"class/dee",
     "Dee",
     4,
     "Test Mode completed",
     100,
     1,
     2.5,
     {0, 0, 0, 1},
     {0.0, 0.0, 0.0, 10.0}},
    {"class/eve",
     "Eve",
     0,
     "No options in progress",
     0,
     0,
     0.0,
     {0, 0, 0, 0},
     {0.0, 0.0, 0.0, 0.0}},
};

// Stems of the CSV column names, in the order of topic_correct: "humanities" leads to
// humanities_questions, humanities_correct and humanities_percent.
const char* const kTopicFields[] = {"prose_fiction", "humanities",
                                    "social_studies", "natural_sciences"};

// Each test gets a fresh class, so one that overwrites ann's file leaves the others alone. The utc
// member lives through the whole test because the dates are compared as UTC text.
class Attempts : public ::testing::Test {
 protected:
  void SetUp() override {
    // make_class writes below dir.path(), but the next call and the tests use paths relative to
    // the working directory, so both must be the same folder. The time is set after the files are
    // written, as a later write would change it.
    report_test::make_class(dir, "class");
    // 2026-03-04 05:06:07 UTC
    report_test::set_time("class/ann/sr_zeb.dat", 1772600767);
  }
  report_test::UtcZone utc;
  TempDir dir;
  std::string out, err;
};

TEST_F(Attempts, JsonParsedBackHoldsTheHandWorkedScores) {
  ASSERT_EQ(run_tool({"--format", "json", "class"}, out, err), 0) << err;
  EXPECT_EQ(err, "");
  json document = json::parse(out);
  // Every student folder has its own key file with the same content; the one reported is that of
  // the first folder.
  EXPECT_EQ(document["key_file"], "class/ann/zr_zeb.dat");
  const json& attempts = document["attempts"];
  ASSERT_EQ(attempts.size(), kClass.size());
  for (size_t i = 0; i < kClass.size(); ++i) {
    const Expected& e = kClass[i];
    const json& a = attempts[i];
    SCOPED_TRACE(e.folder);
    EXPECT_EQ(a["folder"], e.folder);
    EXPECT_EQ(a["file"], "sr_zeb.dat");
    EXPECT_EQ(a["name"], e.name);
    EXPECT_EQ(a["status"], e.status);
    EXPECT_EQ(a["status_text"], e.status_text);
    EXPECT_EQ(a["time_used_seconds"], e.time_used);
    EXPECT_EQ(a["correct"], e.correct);
    EXPECT_EQ(a["questions"], 40);
    EXPECT_DOUBLE_EQ(a["percent"].get<double>(), e.percent);
    ASSERT_EQ(a["topics"].size(), 4u);
    for (int t = 0; t < 4; ++t) {
      const json& topic = a["topics"][t];
      EXPECT_EQ(topic["topic"], t + 1);
      EXPECT_EQ(topic["questions"], 10);
      EXPECT_EQ(topic["correct"], e.topic_correct[t]) << t;
      EXPECT_DOUBLE_EQ(topic["percent"].get<double>(), e.topic_percent[t]);
    }
  }
  // Only ann's file has a fixed time; the others carry the time at which the test wrote them.
  EXPECT_EQ(attempts[0]["date"], "2026-03-04T05:06:07");
  EXPECT_EQ(attempts[0]["topics"][3]["name"], "Natural Sciences");
}

TEST_F(Attempts, CsvParsedBackHasAHeaderAndOneRowPerAttempt) {
  ASSERT_EQ(run_tool({"--format", "csv", "class"}, out, err), 0) << err;
  EXPECT_EQ(out.substr(out.size() - 2), "\r\n");
  auto records = report_test::parse_csv(out);
  ASSERT_EQ(records.size(), kClass.size() + 1);
  const std::vector<std::string>& header = records[0];
  // Columns are looked up by header name, so their order may change without breaking this test.
  // at() throws on a missing name, where [] would add it with index 0 and read the wrong column.
  std::map<std::string, size_t> column;
  for (size_t i = 0; i < header.size(); ++i) {
    column[header[i]] = i;
  }
  // Four topics with three columns each make up 12 of the 24.
  ASSERT_EQ(header.size(), 24u);
  for (size_t i = 0; i < kClass.size(); ++i) {
    const Expected& e = kClass[i];
    const std::vector<std::string>& row = records[i + 1];
    SCOPED_TRACE(e.folder);
    ASSERT_EQ(row.size(), header.size());
    EXPECT_EQ(row[column.at("name")], e.name);
    EXPECT_EQ(row[column.at("folder")], e.folder);
    EXPECT_EQ(row[column.at("file")], "sr_zeb.dat");
    EXPECT_EQ(row[column.at("status_text")], e.status_text);
    EXPECT_EQ(std::stoi(row[column.at("time_used_seconds")]), e.time_used);
    EXPECT_EQ(std::stoi(row[column.at("correct")]), e.correct);
    EXPECT_DOUBLE_EQ(std::stod(row[column.at("percent")]), e.percent);
    for (int t = 0; t < 4; ++t) {
      std::string topic = kTopicFields[t];
      EXPECT_EQ(row[column.at(topic + "_questions")], "10");
      EXPECT_EQ(std::stoi(row[column.at(topic + "_correct")]),
                e.topic_correct[t]);
      EXPECT_DOUBLE_EQ(std::stod(row[column.at(topic + "_percent")]),
                       e.topic_percent[t]);
    }
  }
  EXPECT_EQ(records[1][column.at("date")], "2026-03-04T05:06:07");
}

// 1346 seconds print as 22:26. A bar has 20 cells of 5% each and a part cell stays empty: 97.5% is
// 19.5 cells and shows 19.
TEST_F(Attempts, TableShowsEachAttemptAndTheClassWithBars) {
  ASSERT_EQ(run_tool({"class/ann", "class/eve"}, out, err), 0) << err;
  const std::string expected =
      "Ann Lee                 TEST #1  class/ann/sr_zeb.dat\n"
      "  2026-03-04 05:06  Test Mode completed        time used 22:26\n"
      "  TOTAL                39 of 40   97.5%  ###################.\n"
      "  Prose Fiction        10 of 10  100.0%  ####################\n"
      "  Humanities           10 of 10  100.0%  ####################\n"
      "  Social Studies       10 of 10  100.0%  ####################\n"
      "  Natural Sciences      9 of 10   90.0%  ##################..\n"
      "\n";
  // Only the start is compared, since eve's block follows and her date is not fixed.
  EXPECT_EQ(out.substr(0, expected.size()), expected);
  // eve's cleared file holds no answer: the class is ann alone.
  const std::string class_lines =
      "CLASS, TEST #1: 1 attempt with answers, mean per attempt\n"
      "  TOTAL              39.0 of 40   97.5%  ###################.\n"
      "  Prose Fiction      10.0 of 10  100.0%  ####################\n"
      "  Humanities         10.0 of 10  100.0%  ####################\n"
      "  Social Studies     10.0 of 10  100.0%  ####################\n"
      "  Natural Sciences    9.0 of 10   90.0%  ##################..\n";
  // Without this check a shorter output would make the unsigned subtraction below wrap around and
  // substr throw.
  ASSERT_GE(out.size(), class_lines.size());
  EXPECT_EQ(out.substr(out.size() - class_lines.size()), class_lines);
  for (size_t start = 0, end; (end = out.find('\n', start)) != out.npos;
       start = end + 1) {
    EXPECT_LE(end - start, 80u) << out.substr(start, end - start);
  }
}

// 17.5 of 40 is 43.75%, printed as 43.8% and drawn as 8 full cells of 20. Counting eve as a fifth
// attempt would lower the mean to 14.0.
TEST_F(Attempts, TheWholeClassTableEndsWithTheClassMeans) {
  ASSERT_EQ(run_tool({"class"}, out, err), 0) << err;
  // eve holds no answer; the other four have 70 of 160 right, 17.5 per
  // attempt, and by topic 30, 20, 10 and 10 of 40. A bar cell is 5%.
  const std::string class_lines =
      "CLASS, TEST #1: 4 attempts with answers, mean per attempt\n"
      "  TOTAL              17.5 of 40   43.8%  ########............\n"
      "  Prose Fiction       7.5 of 10   75.0%  ###############.....\n"
      "  Humanities          5.0 of 10   50.0%  ##########..........\n"
      "  Social Studies      2.5 of 10   25.0%  #####...............\n"
      "  Natural Sciences    2.5 of 10   25.0%  #####...............\n";
  EXPECT_EQ(out.substr(out.size() - class_lines.size()), class_lines);
}

// The file names carry the order, and the name with -2 comes after the plain name of the same
// second. Plain string order would put 10-00-00-2.dat before 10-00-00.dat, as '-' sorts below '.',
// so sorting whole file names is not enough to pass.
TEST_F(Attempts, HistoryComesInTheOrderItWasKeptThenTheCurrentFile) {
  std::filesystem::create_directory("class/ann/history");
  const std::string old = report_test::score_file(
      "Ann Lee", 4, 100, report_test::right_from_to(1, 30, '9'));
  // This attempt and the oldest have equal answers and differ only in the seconds left, 200 and
  // 300. Were they the same byte for byte, they would count as one attempt.
  const std::string older = report_test::score_file(
      "Ann Lee", 4, 200, report_test::right_from_to(1, 5, '9'));
  const std::string oldest = report_test::score_file(
      "Ann Lee", 4, 300, report_test::right_from_to(1, 5, '9'));
  // Written newest first, so that the order of creation cannot pass for the right one. notes.txt
  // must be skipped, which leaves three kept files and the current one.
  dir.write("class/ann/history/2026-01-02T10-00-00-2.dat", old);
  dir.write("class/ann/history/2026-01-02T10-00-00.dat", older);
  dir.write("class/ann/history/2025-12-31T23-59-59.dat", oldest);
  dir.write("class/ann/history/notes.txt", "not an attempt");
  ASSERT_EQ(run_tool({"--history", "--format", "json", "class/ann"}, out, err),
            0)
      << err;
  json attempts = json::parse(out)["attempts"];
  ASSERT_EQ(attempts.size(), 4u);
  EXPECT_EQ(attempts[0]["file"], "history/2025-12-31T23-59-59.dat");
  EXPECT_EQ(attempts[1]["file"], "history/2026-01-02T10-00-00.dat");
  EXPECT_EQ(attempts[1]["correct"], 5);
  EXPECT_EQ(attempts[2]["file"], "history/2026-01-02T10-00-00-2.dat");
  EXPECT_EQ(attempts[2]["correct"], 30);
  EXPECT_EQ(attempts[3]["file"], "sr_zeb.dat");
  EXPECT_EQ(attempts[3]["correct"], 39);

  ASSERT_EQ(run_tool({"--format", "json", "class/ann"}, out, err), 0);
  EXPECT_EQ(json::parse(out)["attempts"].size(), 1u)
      << "without --history only the current file";
}

// The escape byte turns into '?' in the table and the CSV, while JSON keeps it in the name and
// parsing gives the same byte back.
TEST_F(Attempts, NamesWithCommasQuotesAndControlsStaySafe) {
  dir.write("class/ann/sr_zeb.dat",
            report_test::score_file("Lee, \"Ann\"\x1b[2J", 4, 754,
                                    report_test::all_right()));
  ASSERT_EQ(run_tool({"--format", "csv", "class/ann"}, out, err), 0);
  auto records = report_test::parse_csv(out);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1][0], "Lee, \"Ann\"?[2J");
  ASSERT_EQ(run_tool({"--format", "json", "class/ann"}, out, err), 0);
  EXPECT_EQ(json::parse(out)["attempts"][0]["name"], "Lee, \"Ann\"\x1b[2J");
  ASSERT_EQ(run_tool({"class/ann"}, out, err), 0);
  EXPECT_EQ(out.find('\x1b'), std::string::npos);
  // rfind from position 0 can match only at the very start, so this tests for a prefix.
  EXPECT_EQ(out.rfind("Lee, \"Ann\"?[2J", 0), 0u);
}

// No student of the class has status 7. The run still ends with 0, and the text is one space, not
// an empty string.
TEST_F(Attempts, AnUnknownStatusShowsTheMenusBlankText) {
  dir.write("class/ann/sr_zeb.dat",
            report_test::score_file("Ann", 7, 754, report_test::all_right()));
  ASSERT_EQ(run_tool({"--format", "json", "class/ann"}, out, err), 0);
  EXPECT_EQ(json::parse(out)["attempts"][0]["status_text"], " ");
}

}  // namespace
