#include <ostream>
#include <string>
#include <vector>

#include "content/question_file.h"
#include "tests/unit/content_files/content_test.h"

namespace {

using content_test::ContentTest;
using content_test::join;
using content_test::numbered;

// Copies the global table into a vector, so that a test can compare all of its entries at once.
// The values are those of the latest READ_FILE, whichever buffer it filled.
std::vector<int> start_table() {
  return std::vector<int>(question_start, question_start + kRecordsPerFile);
}

// A file whose line 1 is the header and whose other lines are numbered.
std::string question_file(const std::string& header, int lines) {
  std::vector<std::string> all{header};
  for (const std::string& line : numbered("line", 2, lines - 1)) {
    all.push_back(line);
  }
  return join(all);
}

struct StartCase {
  const char* what;
  const char* header;
  std::vector<int> starts;
};

std::ostream& operator<<(std::ostream& out, const StartCase& c) {
  return out << c.what;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one that ContentTest already has.
class StartTable : public ContentTest,
                   public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTable, IsBuiltFromTheHeaderLengths) {
  dir.write("q.dat", question_file(GetParam().header, 20));
  QuestionBuffer buffer;
  READ_FILE(buffer, "q.dat");
  EXPECT_EQ(start_table(), GetParam().starts) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    StartTable,
    ::testing::Values(
        StartCase{"nine lengths",
                  " 10 22 24 21 23 25 20 22 24 23",
                  {3, 25, 49, 70, 93, 118, 138, 160, 184, 207}},
        StartCase{"columns 1-3 hold anything",
                  "xyz 22 24 21 23 25 20 22 24 23",
                  {3, 25, 49, 70, 93, 118, 138, 160, 184, 207}},
        // The running value restarts from 0 after a 0, as the table says.
        StartCase{"L5 of 0 in passage 4",
                  " 10 22 24 21 23  0 20 22 24 23",
                  {3, 25, 49, 70, 93, 0, 20, 42, 66, 89}},
        StartCase{"a blank field reads as 0",
                  " 10 22 24    23 25 20 22 24 23",
                  {3, 25, 49, 0, 23, 48, 68, 90, 114, 137}},
        StartCase{"a non-numeric field reads as 0",
                  " 10 22 ab 21 23 25 20 22 24 23",
                  {3, 25, 0, 21, 44, 69, 89, 111, 135, 158}},
        StartCase{"a header cut short",
                  " 10 22 24",
                  {3, 25, 49, 0, 0, 0, 0, 0, 0, 0}},
        StartCase{"an empty header", "", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));

using ReadFile = ContentTest;

TEST_F(ReadFile, KeepsEachLineWithItsNewline) {
  dir.write("q.dat", join({" 10  5", "free", "  1  1"}));
  QuestionBuffer buffer;
  READ_FILE(buffer, "q.dat");
  EXPECT_STREQ(buffer.line(0), "");
  EXPECT_STREQ(buffer.line(1), " 10  5\n");
  EXPECT_STREQ(buffer.line(2), "free\n");
  EXPECT_STREQ(buffer.line(3), "  1  1\n");
}

TEST_F(ReadFile, ReadsCrLfAndLfAlike) {
  std::vector<std::string> lines{" 10 22", "free", "text"};
  QuestionBuffer dos, unix_lines;
  dir.write("dos.dat", join(lines, "\r\n"));
  dir.write("lf.dat", join(lines, "\n"));
  READ_FILE(dos, "dos.dat");
  READ_FILE(unix_lines, "lf.dat");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_STREQ(dos.line(i), unix_lines.line(i)) << i;
    EXPECT_STREQ(dos.line(i), (lines[i - 1] + "\n").c_str()) << i;
  }
}

TEST_F(ReadFile, SplitsALineLongerThanTheReader) {
  std::string long_line(80, 'x');
  dir.write("q.dat", join({"header", long_line}));
  QuestionBuffer buffer;
  READ_FILE(buffer, "q.dat");
  // The first 74 characters fill one buffer line without a newline, and the remaining 80 - 74 = 6
  // take the newline to the next. Later file lines therefore move down by one.
  EXPECT_EQ(std::string(buffer.line(2)), std::string(74, 'x'));
  EXPECT_EQ(std::string(buffer.line(3)), std::string(6, 'x') + "\n");
}

TEST_F(ReadFile, LoadsAFileOfExactly298LinesWhole) {
  dir.write("q.dat", question_file(" 10 22 24 21 23 25 20 22 24 23", 298));
  QuestionBuffer buffer;
  READ_FILE(buffer, "q.dat");
  EXPECT_STREQ(buffer.line(298), "line 298\n");
  EXPECT_STREQ(buffer.line(299), "");
  EXPECT_EQ(start_table(),
            (std::vector<int>{3, 25, 49, 70, 93, 118, 138, 160, 184, 207}));
}

TEST_F(ReadFile, BuildsTheTableOfAFileLongerThanTheBufferFromItsOwnHeader) {
  // The lengths of 30 leave 3, 33, 63 and so on in the table, so an entry kept from the first file
  // would show up after the second load.
  dir.write("first.dat", question_file(" 10 30 30 30 30 30 30 30 30 30", 50));
  dir.write("long.dat", question_file(" 10 22 24 21 23 25 20 22 24 23", 300));
  QuestionBuffer buffer;
  READ_FILE(buffer, "first.dat");
  READ_FILE(buffer, "long.dat");
  EXPECT_STREQ(buffer.line(299), "line 299\n");
  EXPECT_EQ(start_table(),
            (std::vector<int>{3, 25, 49, 70, 93, 118, 138, 160, 184, 207}));
}

TEST_F(ReadFile, AMissingFileIsFatalSeven) {
  QuestionBuffer buffer;
  EXPECT_EQ(exit_code_of([&] { READ_FILE(buffer, "zebr09.dat"); }), EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : can't open file READ_FILE");
}

TEST_F(ReadFile, TheBlankNameOpensNothing) {
  // With a file written under the blank name, the failure below does not come from an absent file.
  dir.write(question_file_name(0), "a file named with blanks\r\n");
  QuestionBuffer buffer;
  EXPECT_EQ(exit_code_of([&] { READ_FILE(buffer, question_file_name(0)); }),
            EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : can't open file READ_FILE");
}

TEST_F(ReadFile, AFileThatCannotBeReadIsFatalEight) {
  // A directory passes the open but cannot be read as a file, which leads to the I/O message.
  std::filesystem::create_directory(dir.path() + "/zebr01.dat");
  QuestionBuffer buffer;
  EXPECT_EQ(exit_code_of([&] { READ_FILE(buffer, "zebr01.dat"); }), EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : I/O error READ_FILE");
}

struct NameCase {
  int passage;
  const char* name;
};

void PrintTo(const NameCase& c, std::ostream* out) {
  *out << "passage " << c.passage;
}

class QuestionFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(QuestionFileName, IsBlankOutsideOneToFour) {
  EXPECT_STREQ(question_file_name(GetParam().passage), GetParam().name);
}

// A number outside 1 to 4 gives a name of eight blanks and not a null pointer, so the result can
// be handed to READ_FILE, which then ends with its open error.
INSTANTIATE_TEST_SUITE_P(Table,
                         QuestionFileName,
                         ::testing::Values(NameCase{1, "zebr01.dat"},
                                           NameCase{2, "zebr02.dat"},
                                           NameCase{3, "zebr03.dat"},
                                           NameCase{4, "zebr04.dat"},
                                           NameCase{0, "        "},
                                           NameCase{5, "        "},
                                           NameCase{-1, "        "}));

// A record header with the given fields, each right-aligned in 3 columns.
std::string header_of(const std::vector<int>& fields) {
  std::string line;
  for (int f : fields) {
    // A field may have at most 3 characters, a minus sign included. With more, the unsigned 3 -
    // number.size() would wrap round to a huge length. For 12 the result is one blank and "12".
    std::string number = std::to_string(f);
    line += std::string(3 - number.size(), ' ') + number;
  }
  return line;
}

class ReadRecord : public ContentTest {
 protected:
  QuestionRecord record_with(const std::string& header) {
    buffer.set_line(3, (header + "\n").c_str());
    return read_record(buffer, 3);
  }
  QuestionBuffer buffer;
};

TEST_F(ReadRecord, ReadsEveryField) {
  // The fields come in this order: text lines, four explanation lengths, question number, best
  // answer, four choice rows, passage, letter set and topic. That makes 14 fields, or 42 columns.
  QuestionRecord r =
      record_with(header_of({9, 3, 4, 5, 6, 12, 2, 1, 3, 5, 7, 2, 1, 2}));
  EXPECT_EQ(r.start, 3);
  EXPECT_EQ(r.text_lines, 9);
  EXPECT_EQ(std::vector<int>(r.explanation, r.explanation + 4),
            (std::vector<int>{3, 4, 5, 6}));
  // The explanations follow the header and the text: 3 + 1 + 9 = 13 is the first line of the first
  // one. Adding the lengths 3, 4 and 5 in turn gives 16, 20 and 25.
  EXPECT_EQ(std::vector<int>(r.explanation_first, r.explanation_first + 4),
            (std::vector<int>{13, 16, 20, 25}));
  EXPECT_EQ(r.number, 12);
  EXPECT_EQ(r.best, 2);
  EXPECT_EQ(std::vector<int>(r.choice_row, r.choice_row + 4),
            (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(r.passage, 2);
  EXPECT_EQ(r.letter_set, 1);
  EXPECT_EQ(r.topic, 2);
}

struct KeptCase {
  const char* what;
  std::vector<int> fields;
  int text_lines;
  int letter_set;
  int first_row;
  int passage;
};

std::ostream& operator<<(std::ostream& out, const KeptCase& c) {
  return out << c.what;
}

class RecordRanges : public ReadRecord,
                     public ::testing::WithParamInterface<KeptCase> {};

// These fields are brought into range instead of being refused: 15 text lines become 11, letter
// set 2 becomes 0 and choice row 11 becomes 0. The passage number is the exception and stays 7,
// since the file name lookup deals with it later.
TEST_P(RecordRanges, KeepFieldsTheScreensIndex) {
  QuestionRecord r = record_with(header_of(GetParam().fields));
  EXPECT_EQ(r.text_lines, GetParam().text_lines) << GetParam().what;
  EXPECT_EQ(r.letter_set, GetParam().letter_set) << GetParam().what;
  EXPECT_EQ(r.choice_row[0], GetParam().first_row) << GetParam().what;
  EXPECT_EQ(r.passage, GetParam().passage) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    RecordRanges,
    ::testing::Values(KeptCase{"as written",
                               {9, 3, 3, 3, 3, 1, 3, 1, 3, 5, 7, 1, 0, 1},
                               9,
                               0,
                               1,
                               1},
                      KeptCase{"more than 11 text lines read as 11",
                               {15, 3, 3, 3, 3, 1, 3, 1, 3, 5, 7, 1, 0, 1},
                               11,
                               0,
                               1,
                               1},
                      KeptCase{"a letter set of 2 means A B C D",
                               {9, 3, 3, 3, 3, 2, 3, 1, 3, 5, 7, 1, 2, 1},
                               9,
                               0,
                               1,
                               1},
                      KeptCase{"a choice row past 10 reads as 0",
                               {9, 3, 3, 3, 3, 1, 3, 11, 3, 5, 7, 1, 0, 1},
                               9,
                               0,
                               0,
                               1},
                      // passage_file_name() gives the blank name for it.
                      KeptCase{"a passage number is kept as read",
                               {9, 3, 3, 3, 3, 1, 3, 1, 3, 5, 7, 7, 0, 1},
                               9,
                               0,
                               1,
                               7}));

struct BrokenCase {
  const char* what;
  std::vector<int> fields;
};

std::ostream& operator<<(std::ostream& out, const BrokenCase& c) {
  return out << c.what;
}

class BrokenRecord : public ReadRecord,
                     public ::testing::WithParamInterface<BrokenCase> {};

// The question number must be 1 to 40, and the best answer and the topic 1 to 4. Outside these
// limits the program ends, with a message that names READ_FILE although read_record is the
// function called.
TEST_P(BrokenRecord, IsFatalEight) {
  EXPECT_EQ(exit_code_of([&] { record_with(header_of(GetParam().fields)); }),
            EXIT_FATAL)
      << GetParam().what;
  EXPECT_EQ(fatal_line(), "ERROR : I/O error READ_FILE") << GetParam().what;
}

// Each case changes one field of a header that is otherwise accepted: the sixth for the question,
// the seventh for the best answer and the fourteenth for the topic. The failure can then come only
// from that field.
INSTANTIATE_TEST_SUITE_P(
    Table,
    BrokenRecord,
    ::testing::Values(
        BrokenCase{"question 0", {9, 3, 3, 3, 3, 0, 3, 1, 3, 5, 7, 1, 0, 1}},
        BrokenCase{"question 41", {9, 3, 3, 3, 3, 41, 3, 1, 3, 5, 7, 1, 0, 1}},
        BrokenCase{"best answer 0", {9, 3, 3, 3, 3, 1, 0, 1, 3, 5, 7, 1, 0, 1}},
        BrokenCase{"best answer 5", {9, 3, 3, 3, 3, 1, 5, 1, 3, 5, 7, 1, 0, 1}},
        BrokenCase{"topic 0", {9, 3, 3, 3, 3, 1, 3, 1, 3, 5, 7, 1, 0, 0}},
        BrokenCase{"topic 5", {9, 3, 3, 3, 3, 1, 3, 1, 3, 5, 7, 1, 0, 5}}));

TEST_F(ReadRecord, StartLineZeroIsFatalEight) {
  EXPECT_EQ(exit_code_of([&] { read_record(buffer, 0); }), EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : I/O error READ_FILE");
}

}  // namespace
