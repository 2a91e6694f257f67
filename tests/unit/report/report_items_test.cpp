// zeb_report --items: facility, choice shares, skipped and discrimination of
// small classes worked out by hand, in each format, and the size of the top
// and bottom groups.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"
#include "tests/unit/report/class_fixture.h"
#include "tools/report/item_analysis.h"

namespace {

using nlohmann::json;
using report_test::key_of;
using report_test::run_tool;
using testing_support::TempDir;

struct Item {
  int question;
  const char* key;
  int answered;
  double facility;
  double shares[4];
  double skipped;
  double discrimination;
};

struct ClassCase {
  const char* what;
  void (*make)(const TempDir& dir);
  int attempts;
  int group_size;
  std::vector<Item> items;
};

void PrintTo(const ClassCase& c, std::ostream* out) {
  *out << c.what;
}

void five_students(const TempDir& dir) {
  report_test::make_class(dir, "class");
}

// Eight students; student i is right on questions 11 to 10 + 3i and answers
// questions 1 and 2 as below, which gives totals 4 7 10 12 16 19 22 25:
// s8 and s7 are the top group, s2 and s1 the bottom one. Question 2's wrong
// choice F draws the strong students.
void eight_students(const TempDir& dir) {
  const char* q1 = "22131111";  // key 1 (A)
  const char* q2 = "22091113";  // key 2 (G)
  for (int i = 1; i <= 8; ++i) {
    std::string codes(40, '0');
    codes[0] = q1[i - 1];
    codes[1] = q2[i - 1];
    for (int q = 11; q <= 10 + 3 * i; ++q) {
      codes[q - 1] = static_cast<char>('0' + key_of(q));
    }
    std::string folder = "class/s" + std::to_string(i);
    std::filesystem::create_directories(folder);
    dir.write(folder + "/zr_zeb.dat", report_test::key_file());
    dir.write(folder + "/sr_zeb.dat",
              report_test::score_file("S" + std::to_string(i), 4, 0, codes));
  }
}

const ClassCase kCases[] = {
    // ann 39, bob 20, cy 10, dee 1; eve holds no answer and is left out.
    // Groups of round(4 x 27%) = 1: ann on top, dee at the bottom.
    {"five students",
     five_students,
     4,
     1,
     {
         // ann, bob, cy right; dee B.
         {1, "A", 4, 0.75, {0.75, 0.25, 0, 0}, 0, 1.0},
         // dee has no answer.
         {5, "A", 3, 0.75, {0.75, 0, 0, 0}, 0.25, 1.0},
         // ann, bob right; cy skipped; dee none.
         {15, "C", 2, 0.5, {0, 0, 0.5, 0}, 0.5, 1.0},
         // ann right, bob B, cy skipped, dee none.
         {25, "A", 2, 0.25, {0.25, 0.25, 0, 0}, 0.5, 1.0},
         // ann and bob F, cy skipped, dee right: the bottom beats the top.
         {40, "J", 3, 0.25, {0.5, 0, 0, 0.25}, 0.25, -1.0},
     }},
    // Groups of round(8 x 27%) = 2.
    {"eight students",
     eight_students,
     8,
     2,
     {
         {1, "A", 8, 0.625, {0.625, 0.25, 0.125, 0}, 0, 1.0},
         {2, "G", 6, 0.25, {0.375, 0.25, 0.125, 0}, 0.25, -1.0},
         {11, "C", 8, 1.0, {0, 0, 1.0, 0}, 0, 0.0},
         // s4 to s8 right, the rest no answer.
         {20, "J", 5, 0.625, {0, 0, 0, 0.625}, 0.375, 1.0},
     }},
};

class Items : public ::testing::TestWithParam<ClassCase> {
 protected:
  void SetUp() override { GetParam().make(dir); }
  TempDir dir;
  std::string out, err;
};

TEST_P(Items, JsonParsedBackHoldsTheHandWorkedFigures) {
  const ClassCase& c = GetParam();
  ASSERT_EQ(run_tool({"--items", "--format", "json", "class"}, out, err), 0)
      << err;
  json document = json::parse(out);
  EXPECT_EQ(document["attempts_analysed"], c.attempts);
  EXPECT_EQ(document["group_size"], c.group_size);
  ASSERT_EQ(document["items"].size(), 40u);
  for (const Item& e : c.items) {
    const json& item = document["items"][e.question - 1];
    SCOPED_TRACE(e.question);
    EXPECT_EQ(item["question"], e.question);
    EXPECT_EQ(item["key"], e.key);
    EXPECT_EQ(item["letters"], e.question % 2 ? "ABCD" : "FGHJ");
    EXPECT_EQ(item["answered"], e.answered);
    EXPECT_DOUBLE_EQ(item["facility"].get<double>(), e.facility);
    for (int k = 0; k < 4; ++k) {
      EXPECT_DOUBLE_EQ(item["shares"][k].get<double>(), e.shares[k]) << k;
    }
    EXPECT_DOUBLE_EQ(item["skipped"].get<double>(), e.skipped);
    EXPECT_DOUBLE_EQ(item["discrimination"].get<double>(), e.discrimination);
  }
}

TEST_P(Items, CsvParsedBackHasOneRowPerQuestion) {
  const ClassCase& c = GetParam();
  ASSERT_EQ(run_tool({"--items", "--format", "csv", "class"}, out, err), 0)
      << err;
  auto records = report_test::parse_csv(out);
  ASSERT_EQ(records.size(), 41u);
  EXPECT_EQ(records[0], (std::vector<std::string>{
                            "question", "key", "answered", "facility",
                            "share_A_F", "share_B_G", "share_C_H", "share_D_J",
                            "skipped", "discrimination", "test"}));
  for (const Item& e : c.items) {
    const std::vector<std::string>& row = records[e.question];
    SCOPED_TRACE(e.question);
    ASSERT_EQ(row.size(), 11u);
    EXPECT_EQ(row[0], std::to_string(e.question));
    EXPECT_EQ(row[10], "1");
    EXPECT_EQ(row[1], e.key);
    EXPECT_EQ(std::stoi(row[2]), e.answered);
    EXPECT_DOUBLE_EQ(std::stod(row[3]), e.facility);
    for (int k = 0; k < 4; ++k) {
      EXPECT_DOUBLE_EQ(std::stod(row[4 + k]), e.shares[k]) << k;
    }
    EXPECT_DOUBLE_EQ(std::stod(row[8]), e.skipped);
    EXPECT_DOUBLE_EQ(std::stod(row[9]), e.discrimination);
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, Items, ::testing::ValuesIn(kCases));

TEST(ItemsTable, StarsTheKeyAndAlignsTheColumns) {
  TempDir dir;
  eight_students(dir);
  std::string out, err;
  ASSERT_EQ(run_tool({"--items", "class"}, out, err), 0) << err;
  const std::string head =
      "ITEMS, TEST #1: 8 attempts with answers; top and bottom groups of 2 "
      "(27%)\n"
      "   Q  KEY  ANSWERED  FACILITY    A/F    B/G    C/H    D/J  SKIPPED"
      "  DISCRIM\n"
      "   1  A           8      0.62  *0.62   0.25   0.12   0.00     0.00"
      "     1.00\n"
      "   2  G           6      0.25   0.38  *0.25   0.12   0.00     0.25"
      "    -1.00\n";
  EXPECT_EQ(out.substr(0, head.size()), head);
}

TEST(ItemsTable, NoAttemptWithAnswersHasNoShares) {
  TempDir dir;
  std::filesystem::create_directory("eve");
  dir.write("eve/zr_zeb.dat", report_test::key_file());
  dir.write("eve/sr_zeb.dat",
            report_test::score_file("Eve", 0, 2100, std::string(40, '0')));
  std::string out, err;
  ASSERT_EQ(run_tool({"--items", "eve"}, out, err), 0);
  EXPECT_NE(out.find("\n   1  A           0         -      -      -      -"
                     "      -        -        -\n"),
            std::string::npos)
      << out;
  ASSERT_EQ(run_tool({"--items", "--format", "json", "eve"}, out, err), 0);
  json first = json::parse(out)["items"][0];
  EXPECT_TRUE(first["facility"].is_null());
  EXPECT_TRUE(first["discrimination"].is_null());
}

struct GroupCase {
  int attempts, group_size;
};

class GroupSize : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupSize, IsTwentySevenPercentRoundedAndAtLeastOne) {
  std::vector<report::Attempt> attempts(GetParam().attempts);
  for (report::Attempt& attempt : attempts) {
    attempt.record.answers[0] = 1;
  }
  report::ClassKey key;
  report::ItemAnalysis analysis = report::analyse_items(attempts, key);
  EXPECT_EQ(analysis.attempts, GetParam().attempts);
  EXPECT_EQ(analysis.group_size, GetParam().group_size) << GetParam().attempts;
}

INSTANTIATE_TEST_SUITE_P(Table,
                         GroupSize,
                         ::testing::Values(GroupCase{0, 0},
                                           GroupCase{1, 1},
                                           GroupCase{3, 1},
                                           GroupCase{5, 1},
                                           GroupCase{6, 2},
                                           GroupCase{10, 3},
                                           GroupCase{100, 27},
                                           GroupCase{1000, 270}));

}  // namespace
