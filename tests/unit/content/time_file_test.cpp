// The time file: what it reads as for good, missing, short, non-numeric and
// huge content, what it writes, and where it lies beside a score file.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/time_file.h"
#include "platform/memory_backend.h"
#include "tests/support/skill_files.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Copies the fixed array into a vector, so that one comparison covers all forty questions and a
// failure prints them.
std::vector<int> read_back() {
  QuestionTimes times = read_time_file(kTimeFileName);
  return std::vector<int>(times.seconds, times.seconds + kQuestionCount);
}

TEST(TimeFile, ReadsWhatItWrites) {
  TempDir dir;
  platform::MemoryBackend backend;
  QuestionTimes times;
  std::vector<int> seconds = testing_support::fixture_seconds();
  for (int q = 0; q < kQuestionCount; ++q) {
    times.seconds[q] = seconds[q];
  }
  ASSERT_TRUE(write_time_file(times));
  // The bytes are checked as well as the values, because a writer and a reader that shared the
  // same mistake would still agree with each other.
  EXPECT_EQ(dir.read(kTimeFileName), testing_support::time_file_text(seconds));
  EXPECT_EQ(read_back(), seconds);
  EXPECT_TRUE(holds_time(times));
  EXPECT_FALSE(holds_time(QuestionTimes{}));
}

struct ContentCase {
  const char* what;
  std::string bytes;
  std::vector<int> first;  // the first questions' seconds; the rest 0
  friend void PrintTo(const ContentCase& c, std::ostream* out) {
    *out << c.what;
  }
};

class TimeContent : public ::testing::TestWithParam<ContentCase> {};

TEST_P(TimeContent, ReadsAsZerosWhereItIsBad) {
  TempDir dir;
  const ContentCase& c = GetParam();
  dir.write(kTimeFileName, c.bytes);
  std::vector<int> expected = c.first;
  // Pads the listed seconds with zeros up to forty, so a case names only the questions that its
  // lines reach.
  expected.resize(kQuestionCount, 0);
  EXPECT_EQ(read_back(), expected);
}

// A bad line still uses up its question: after "abc", "12x" and "-3" the 4 belongs to question 4.
// Numbers above 2100 read as 2100, but a line of 70 digits is too long to be taken as a number and
// reads as 0. The binary case gives its length of 7 because the text begins with a zero byte.
INSTANTIATE_TEST_SUITE_P(
    Table,
    TimeContent,
    ::testing::Values(
        ContentCase{"empty", "", {}},
        ContentCase{"short", "12\r\n7\r\n", {12, 7}},
        ContentCase{"no line end at the end", "12\r\n7", {12, 7}},
        ContentCase{"LF only", "5\n6\n", {5, 6}},
        ContentCase{"blanks around", "  5 \r\n", {5}},
        ContentCase{"non-numeric", "abc\r\n12x\r\n-3\r\n4\r\n", {0, 0, 0, 4}},
        ContentCase{"huge",
                    "99999999999999999999\r\n2101\r\n2100\r\n",
                    {2100, 2100, 2100}},
        ContentCase{"too long a line",
                    std::string(70, '1') + "\r\n3\r\n",
                    {0, 3}},
        ContentCase{"binary", std::string("\0\xff\r\n9\r\n", 7), {0, 9}},
        ContentCase{"lone CR", "8\r", {8}}));

TEST(TimeFile, AMissingOrFolderFileReadsAsZeros) {
  TempDir dir;
  EXPECT_EQ(read_back(), std::vector<int>(kQuestionCount, 0));
  // A folder can stand under the expected name, and it must read like a missing file.
  std::filesystem::create_directory(dir.path() + "/" + kTimeFileName);
  EXPECT_EQ(read_back(), std::vector<int>(kQuestionCount, 0));
}

TEST(TimeFile, WritesClampedSeconds) {
  // Only two entries are set. The 0 expected on the third line relies on a new QuestionTimes
  // starting with zeros.
  QuestionTimes times;
  times.seconds[0] = -5;
  times.seconds[1] = 5000;
  std::string text = time_file_text(times);
  EXPECT_EQ(text.substr(0, 12), "0\r\n2100\r\n0\r\n");
  // Thirty-nine lines of "0\r\n" take 3 bytes each and "2100\r\n" takes 6, which makes 123.
  EXPECT_EQ(text.size(), 3u * 39 + 6);
}

// The name sr_zeb.dat becomes sr_time.dat in the same folder, while the dated files keep their
// name and change only the ending to .time. Two dated files in one folder therefore get separate
// time files.
TEST(TimeFile, LiesBesideItsScoreFile) {
  EXPECT_EQ(time_path_for("sr_zeb.dat"), "sr_time.dat");
  EXPECT_EQ(time_path_for("class/ann/sr_zeb.dat"), "class/ann/sr_time.dat");
  EXPECT_EQ(time_path_for("ann/history/2001-09-09T01-46-40.dat"),
            "ann/history/2001-09-09T01-46-40.time");
  EXPECT_EQ(time_path_for("history/2001-09-09T01-46-40-2.dat"),
            "history/2001-09-09T01-46-40-2.time");
}

}  // namespace
