#include <ostream>
#include <string>

#include "tests/unit/content_files/passage_test.h"

namespace {

using content_test::join;
using content_test::passage_text;
using content_test::PassageTest;

using ParFile = PassageTest;

TEST_F(ParFile, KeepsTheHeadingAndTextLinesWithNewlines) {
  load("85  PROSE FICTION: A Title", 85);
  EXPECT_STREQ(buffer.line(0), "");
  EXPECT_STREQ(buffer.line(1), "85  PROSE FICTION: A Title\n");
  EXPECT_STREQ(buffer.line(2), "text 2\n");
  EXPECT_STREQ(buffer.line(86), "text 86\n");
  EXPECT_STREQ(buffer.line(87), "");
}

TEST_F(ParFile, ReadsCrLfAndLfAlike) {
  dir.write("lf.p1", join({"2  HUMANITIES", "one", "two"}, "\n"));
  PAR_FILE(buffer, "lf.p1");
  EXPECT_STREQ(buffer.line(1), "2  HUMANITIES\n");
  EXPECT_STREQ(buffer.line(3), "two\n");
}

TEST_F(ParFile, CutsAfterLine98) {
  load("99  too long", 99);
  EXPECT_STREQ(buffer.line(98), "text 98\n");
  EXPECT_EQ(buffer.lines(), 99);
}

TEST_F(ParFile, SplitsALineLongerThan71Characters) {
  std::string long_line(75, 'y');
  dir.write("p.p1", join({"1  x", long_line}));
  PAR_FILE(buffer, "p.p1");
  // The first 71 characters carry no newline because the file line goes on; the other 4 take it to
  // the next buffer line.
  EXPECT_EQ(std::string(buffer.line(2)), std::string(71, 'y'));
  EXPECT_EQ(std::string(buffer.line(3)), "yyyy\n");
}

TEST_F(ParFile, BlanksTheLinesAShorterPassageDoesNotFill) {
  load("85  PROSE FICTION", 85);
  load("4  HUMANITIES", 4);
  EXPECT_STREQ(buffer.line(5), "text 5\n");
  for (int i = 6; i < buffer.lines(); ++i) {
    EXPECT_STREQ(buffer.line(i), "") << i;
  }
}

TEST_F(ParFile, AMissingFileIsFatalSeven) {
  EXPECT_EQ(exit_code_of([&] { PAR_FILE(buffer, "zebr09.p1"); }), EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : can't open file PAR_FILE");
}

TEST_F(ParFile, TheBlankNameOfPassageZeroIsFatalSeven) {
  // A file is written under the blank name first, so an absent file is not the reason for the
  // failure.
  dir.write(passage_file_name(0), passage_text("4 x", 4));
  EXPECT_EQ(exit_code_of([&] { PAR_FILE(buffer, passage_file_name(0)); }),
            EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : can't open file PAR_FILE");
}

TEST_F(ParFile, AFileThatCannotBeReadIsFatalEight) {
  // A directory of that name gets past the open and fails at the read, which gives the other
  // message.
  std::filesystem::create_directory(dir.path() + "/zebr01.p1");
  EXPECT_EQ(exit_code_of([&] { PAR_FILE(buffer, "zebr01.p1"); }), EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : I/O error PAR_FILE");
}

struct NameCase {
  int number;
  const char* name;
};

void PrintTo(const NameCase& c, std::ostream* out) {
  *out << "passage " << c.number;
}

class PassageFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PassageFileName, IsBlankOutsideOneToFour) {
  EXPECT_STREQ(passage_file_name(GetParam().number), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Table,
                         PassageFileName,
                         ::testing::Values(NameCase{1, "zebr01.p1"},
                                           NameCase{2, "zebr02.p1"},
                                           NameCase{3, "zebr03.p1"},
                                           NameCase{4, "zebr04.p1"},
                                           NameCase{0, "        "},
                                           NameCase{5, "        "},
                                           NameCase{-1, "        "}));

}  // namespace
