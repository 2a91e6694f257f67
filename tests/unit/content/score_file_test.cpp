/*
 * Tests the reading and writing of the score file byte by byte, and the rules that turn answers
 * into a test or tutorial status. Read tests put raw text into a temporary directory, call
 * READ_SCORES with a choice of fields and look at the record. Write tests go the other way and
 * compare the whole file with expected bytes. The routines take no path, so a test creates its
 * TempDir before it calls them. Calls that end the program go through fatal_of, which hands back
 * the exit code and the first line shown.
 */
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "content/score_routines.h"
#include "formats/score_file.h"
#include "platform/memory_backend.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"
#include "windows/fatal.h"

namespace {

using testing_support::TempDir;

// Puts a CR before each LF, so "0\n" becomes "0\r\n". The input must hold bare LFs: text that
// already has CR LF would come out as CR CR LF.
std::string dos(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += '\r';
    }
    out += c;
  }
  return out;
}

// The exact bytes expected for cleared_record("Ann Lee\n"): five CR LF lines holding the name, the
// time twice, the status and the reserved value, then 40 answer codes with no line end after them.
const std::string kCleared =
    dos("Ann Lee\n2100\n2100\n0\n99\n") + std::string(40, '0');

// The fields the reading programs keep.
constexpr ScoreFields kSittingFields{
    .line = {&ScoreRecord::seconds_left, &ScoreRecord::seconds_left,
             &ScoreRecord::status, &ScoreRecord::reserved},
    .answers = true};
constexpr ScoreFields kMenuFields{
    .line = {nullptr, nullptr, &ScoreRecord::status, nullptr},
    .answers = false};
constexpr ScoreFields kAnswersOnly{.line = {nullptr, nullptr, nullptr, nullptr},
                                   .answers = true};

// One file and the record it must give. The expected name includes its "\n" when the newline
// fitted into the field, and -1 in a number means that the reader must not have stored it.
struct ReadCase {
  const char* what;
  std::string file;
  ScoreFields reader;
  std::string name;
  int seconds, status, reserved;
  std::string answers;  // codes as digits
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.what;
}

// Each case gets a fresh fixture object from GoogleTest, so the score file written for one case is
// not there for the next.
class ReadScores : public ::testing::TestWithParam<ReadCase> {
 protected:
  platform::MemoryBackend screen;
  TempDir dir;
};

// Joins the answers into one string so that a mismatch shows all of them at once. It suits codes 0
// to 9, which become one digit each.
std::string codes(const ScoreRecord& r) {
  std::string s;
  for (int16_t a : r.answers) {
    s += static_cast<char>('0' + a);
  }
  return s;
}

TEST_P(ReadScores, KeepsTheFieldsOfEachReader) {
  const ReadCase& c = GetParam();
  dir.write(kScoreFileName, c.file);
  ScoreRecord r{};
  // Times come back within 0 to 2100 and reserved within 0 to 99, so a -1 that is still there
  // after the read proves that the field was not stored.
  r.status = -1;
  r.seconds_left = -1;
  r.reserved = -1;
  READ_SCORES(r, c.reader);
  EXPECT_EQ(std::string(r.name), c.name) << c.what;
  EXPECT_EQ(r.seconds_left, c.seconds) << c.what;
  EXPECT_EQ(r.status, c.status) << c.what;
  EXPECT_EQ(r.reserved, c.reserved) << c.what;
  EXPECT_EQ(codes(r), c.answers) << c.what;
}

const std::string k40(40, '0');

INSTANTIATE_TEST_SUITE_P(
    Table,
    ReadScores,
    ::testing::Values(
        ReadCase{"cleared file, CR LF", kCleared, kSittingFields, "Ann Lee\n",
                 2100, 0, 99, k40},
        ReadCase{"LF only reads alike", "Ann Lee\n2100\n2100\n0\n99\n" + k40,
                 kSittingFields, "Ann Lee\n", 2100, 0, 99, k40},
        ReadCase{"22-character name keeps its newline",
                 dos("ABCDEFGHIJKLMNOPQRSTUV\n0754\n0754\n1\n99\n") +
                     "1234912349" + std::string(30, '0'),
                 kSittingFields, "ABCDEFGHIJKLMNOPQRSTUV\n", 754, 1, 99,
                 "1234912349" + std::string(30, '0')},
        ReadCase{"long name line: the rest is skipped",
                 dos("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\n0100\n0100\n1\n99\n") +
                     "2" + std::string(39, '0'),
                 kSittingFields, "ABCDEFGHIJKLMNOPQRSTUVW", 100, 1, 99,
                 "2" + std::string(39, '0')},
        ReadCase{"lines 2 and 3 differ: line 3 wins",
                 dos("Bo\n1000\n0900\n1\n99\n") + k40, kSittingFields, "Bo\n",
                 900, 1, 99, k40},
        ReadCase{"short answer line leaves the rest at 0",
                 dos("Bo\n1000\n1000\n1\n99\n") + "12", kSittingFields, "Bo\n",
                 1000, 1, 99, "12" + std::string(38, '0')},
        ReadCase{
            "non-digits read as 0, a 41st character is ignored",
            dos("Bo\n1000\n1000\n1\n99\n") + "1x3" + std::string(37, '4') + "7",
            kSittingFields, "Bo\n", 1000, 1, 99, "103" + std::string(37, '4')},
        ReadCase{"a number that does not parse leaves its field and the rest; "
                 "the answers are read from where it stopped",
                 dos("Bo\n1000\nabc\n4\n99\n") + k40, kSittingFields, "Bo\n",
                 1000, -1, -1, "00040990" + std::string(32, '0')},
        ReadCase{"a time above the test's 2100 s reads as 2100",
                 dos("Bo\n40000\n40000\n1\n99\n") + k40, kSittingFields, "Bo\n",
                 2100, 1, 99, k40},
        ReadCase{"a number beyond any integer reads as the largest",
                 dos("Bo\n99999999999\n99999999999\n1\n99999999999\n") + k40,
                 kSittingFields, "Bo\n", 2100, 1, 99, k40},
        ReadCase{"a negative time reads as 0, reserved below 0 as 99",
                 dos("Bo\n-5\n-99999999999\n1\n-1\n") + k40, kSittingFields,
                 "Bo\n", 0, 1, 99, k40},
        ReadCase{"the edges of both ranges are kept",
                 dos("Bo\n0\n2100\n1\n00\n") + k40, kSittingFields, "Bo\n",
                 2100, 1, 0, k40},
        ReadCase{"reserved 100 reads as 99; time 0 is kept",
                 dos("Bo\n2100\n0000\n4\n100\n") + k40, kSittingFields, "Bo\n",
                 0, 4, 99, k40},
        ReadCase{"menu keeps name and status only",
                 dos("Cy\n0500\n0500\n4\n99\n") + "1111", kMenuFields, "Cy\n",
                 -1, 4, -1, k40},
        ReadCase{"explanation reader keeps name and answers",
                 dos("Cy\n0500\n0500\n4\n99\n") + "1111", kAnswersOnly, "Cy\n",
                 -1, -1, -1, "1111" + std::string(36, '0')}));

// Runs code that is expected to end the program and returns its exit code. The line handed back
// keeps its newline; with no newline in the output, find gives npos, npos + 1 wraps to 0 and the
// line is empty. The output is not cleared here, so a second call on the same backend needs a
// clear first.
int fatal_of(const std::function<void()>& code,
             platform::MemoryBackend& m,
             std::string* line) {
  int exit = platform::run_to_exit(code);
  *line = m.out.substr(0, m.out.find('\n') + 1);
  return exit;
}

// Both failures leave with EXIT_FATAL, so only the message tells a file that cannot be opened from
// one that opens but holds nothing to read.
TEST(ReadScoresErrors, MissingFileIsCode7EmptyFileCode8) {
  platform::MemoryBackend screen;
  TempDir dir;
  ScoreRecord r{};
  std::string line;
  EXPECT_EQ(fatal_of([&] { READ_SCORES(r, kMenuFields); }, screen, &line),
            EXIT_FATAL);
  EXPECT_EQ(line, "ERROR : can't open file READ_SCORES\n");
  dir.write(kScoreFileName, "");
  // Without this the first message would still head the output, and fatal_of would return it again
  // for the empty file.
  screen.out.clear();
  EXPECT_EQ(fatal_of([&] { READ_SCORES(r, kMenuFields); }, screen, &line),
            EXIT_FATAL);
  EXPECT_EQ(line, "ERROR : I/O error READ_SCORES\n");
}

TEST(WriteScores, WritesDosLinesAndNoLineEndAfterTheAnswers) {
  platform::MemoryBackend screen;
  TempDir dir;
  ScoreRecord r = cleared_record("Ann Lee\n");
  WRITE_SCORES(r);
  EXPECT_EQ(dir.read(kScoreFileName), kCleared);
  // The second write must replace the first file completely. The one value 754 appears on both
  // time lines, padded to four digits as 0754.
  r.seconds_left = 754;
  r.status = test_status(r, false);
  r.answers[0] = 3;
  r.answers[1] = 9;
  WRITE_SCORES(r);
  EXPECT_EQ(dir.read(kScoreFileName),
            dos("Ann Lee\n0754\n0754\n1\n99\n") + "39" + std::string(38, '0'));
}

TEST(WriteScores, RoundTripKeepsNameReservedAndAnswers) {
  platform::MemoryBackend screen;
  TempDir dir;
  dir.write(kScoreFileName, dos("ABCDEFGHIJKLMNOPQRSTUV\n1000\n0900\n1\n99\n") +
                                "12349" + std::string(35, '0'));
  ScoreRecord r{};
  READ_SCORES(r, kSittingFields);
  WRITE_SCORES(r);
  EXPECT_EQ(dir.read(kScoreFileName),
            dos("ABCDEFGHIJKLMNOPQRSTUV\n0900\n0900\n1\n99\n") + "12349" +
                std::string(35, '0'));
}

// Out-of-range values come back in range, never wrapped to 16 bits.
TEST(WriteScores, OutOfRangeTimesAreWrittenBackInRange) {
  platform::MemoryBackend screen;
  TempDir dir;
  // 40000 does not fit a signed 16-bit field: wrapped it would be -25536 and end up as 0. The
  // expected 2100 shows that the range is applied before the value is narrowed.
  dir.write(kScoreFileName,
            dos("Bo\n99999999999\n40000\n1\n99999999999\n") + k40);
  ScoreRecord r{};
  READ_SCORES(r, kSittingFields);
  WRITE_SCORES(r);
  EXPECT_EQ(dir.read(kScoreFileName), dos("Bo\n2100\n2100\n1\n99\n") + k40);
}

// The Score & Analysis reader keeps both time lines apart, each in range.
TEST(ReadScoresRanges, ScoreReaderClampsBothTimeLines) {
  platform::MemoryBackend screen;
  TempDir dir;
  dir.write(kScoreFileName, dos("Bo\n-7\n40000\n4\n99\n") + k40);
  constexpr ScoreFields kScoreFields{
      .line = {&ScoreRecord::seconds_line2, &ScoreRecord::seconds_left, nullptr,
               nullptr},
      .answers = true};
  ScoreRecord r{};
  READ_SCORES(r, kScoreFields);
  EXPECT_EQ(r.seconds_line2, 0);
  EXPECT_EQ(r.seconds_left, 2100);
}

TEST(WriteScores, NameThatFilledTheFieldStillEndsItsLine) {
  platform::MemoryBackend screen;
  TempDir dir;
  // These 23 letters fill the name field and leave no room for a newline, so the writer has to
  // supply the line end. Without it the first time would join the name line, the later lines would
  // move up by one, and seconds_left would read the status 0.
  ScoreRecord r = cleared_record("ABCDEFGHIJKLMNOPQRSTUVW");
  WRITE_SCORES(r);
  ScoreRecord back{};
  READ_SCORES(back, kSittingFields);
  EXPECT_EQ(std::string(back.name), "ABCDEFGHIJKLMNOPQRSTUVW");
  EXPECT_EQ(back.seconds_left, 2100);
  EXPECT_EQ(back.reserved, 99);
}

TEST(WriteScores, SixteenBitSecondsAreWrittenAsHeld) {
  platform::MemoryBackend screen;
  TempDir dir;
  ScoreRecord r = cleared_record("A\n");
  r.seconds_left = 5;
  WRITE_SCORES(r);
  // The first 15 bytes are "A\r\n" (3) and two times "0005\r\n" (6 each), which shows the padding
  // to four digits.
  EXPECT_EQ(dir.read(kScoreFileName).substr(0, 15), dos("A\n0005\n0005\n"));
}

TEST(WriteScores, CreateFailureIsCode7AndOldFileStays) {
  platform::MemoryBackend screen;
  TempDir dir;
  dir.write(kScoreFileName, kCleared);
  // A folder that has gone away cannot take a new file, even for root.
  std::filesystem::create_directory(dir.path() + "/gone");
  // The order matters: the folder is entered first and removed afterwards, so the process stands
  // in a directory that no longer exists and a relative file name cannot be created there.
  std::filesystem::current_path(dir.path() + "/gone");
  std::filesystem::remove(dir.path() + "/gone");
  std::string line;
  ScoreRecord r = cleared_record("New\n");
  EXPECT_EQ(fatal_of([&] { WRITE_SCORES(r); }, screen, &line), EXIT_FATAL);
  EXPECT_EQ(line, "ERROR : can't open file WRITE_SCORES\n");
  // The process must return to a folder that exists, or relative paths used from here on would
  // have nothing to resolve against.
  std::filesystem::current_path(dir.path());
  EXPECT_EQ(dir.read(kScoreFileName), kCleared);
}

TEST(WriteScores, FailedWriteIsCode8AndOldFileStays) {
  platform::MemoryBackend screen;
  TempDir dir;
  dir.write(kScoreFileName, kCleared);
  // A file size limit below the file's size makes the write fail.
  std::string line;
  ScoreRecord r = cleared_record("Somebody Else\n");
  // The name line alone is 15 bytes, "Somebody Else" and its CR LF, so the limit of 10 is passed
  // at once. The helper returns the exit code of the inner call, and the message comes back
  // through the captured line.
  int code = testing_support::under_file_size_limit(
      10, [&] { return fatal_of([&] { WRITE_SCORES(r); }, screen, &line); });
  EXPECT_EQ(code, EXIT_FATAL);
  EXPECT_EQ(line, "ERROR : I/O error WRITE_SCORES\n");
  EXPECT_EQ(dir.read(kScoreFileName), kCleared);
  // The old score file must be the only entry left, so a new file begun under another name may not
  // remain beside it.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1) << "the half-written file is removed";
}

TEST(StatusRules, QuestionFortyAndExpiryDecide) {
  ScoreRecord r = cleared_record("A\n");
  EXPECT_EQ(test_status(r, false), STATUS_TEST_IN_PROGRESS);
  EXPECT_EQ(test_status(r, true), STATUS_TEST_COMPLETED);
  EXPECT_EQ(tutorial_status(r), STATUS_TUTORIAL_IN_PROGRESS);
  // Index 39 is question 40. A skipped last question ends the sitting just as an answered one
  // does, without the time having run out.
  r.answers[39] = ANSWER_SKIPPED;
  EXPECT_EQ(test_status(r, false), STATUS_TEST_COMPLETED);
  EXPECT_EQ(tutorial_status(r), STATUS_TUTORIAL_COMPLETED);
}

TEST(StatusRules, AShortTestEndsAtItsOwnLastQuestion) {
  ScoreRecord r = cleared_record("A\n");
  r.answers[39] = 2;  // not a question of a 35-question test
  EXPECT_EQ(test_status(r, false, 35), STATUS_TEST_IN_PROGRESS);
  EXPECT_EQ(tutorial_status(r, 35), STATUS_TUTORIAL_IN_PROGRESS);
  // Index 34 is question 35, the last one of this shorter test; the answer at index 39 had no
  // effect on the two checks above.
  r.answers[34] = 1;
  EXPECT_EQ(test_status(r, false, 35), STATUS_TEST_COMPLETED);
  EXPECT_EQ(tutorial_status(r, 35), STATUS_TUTORIAL_COMPLETED);
  // A count outside 1 to 40 reads as 40.
  r.answers[39] = 0;
  // Question 40 is empty again while question 35 still holds 1, and a count read as 40 gives "in
  // progress". Taken literally, 41 would look one past the 40 answers.
  EXPECT_EQ(tutorial_status(r, 0), STATUS_TUTORIAL_IN_PROGRESS);
  EXPECT_EQ(tutorial_status(r, 41), STATUS_TUTORIAL_IN_PROGRESS);
}

}  // namespace
