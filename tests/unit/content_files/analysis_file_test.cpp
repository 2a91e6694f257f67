/*
 * Tests READ_ANALYSIS, which fills a table of 80 slots: 40 answers of the key, then 40 topics. The
 * table cases write a whole file, read it into an array filled beforehand with another value and
 * compare all slots. Further tests cover the two fatal failures and the data file that comes with
 * the program. The expected tables come from digits_of, which maps characters to slots by the same
 * rule that the cases state.
 */
#include <ostream>
#include <string>
#include <vector>

#include "content/score_routines.h"
#include "formats/analysis_file.h"
#include "tests/unit/content_files/content_test.h"

namespace {

using content_test::ContentTest;

const std::string kKey = "3142241341231432413224133142134231241342";
const std::string kTopics = std::string(10, '1') + std::string(10, '2') +
                            std::string(10, '3') + std::string(10, '4');

// Turns text into the table it should produce: a digit gives its value, any other character, a
// newline included, gives 0, and the rest is filled with zeros up to 80. "12x4" becomes 1, 2, 0, 4
// and 76 zeros.
std::vector<int> digits_of(const std::string& text) {
  std::vector<int> out;
  for (char c : text) {
    out.push_back(c >= '0' && c <= '9' ? c - '0' : 0);
  }
  out.resize(kAnalysisTableSlots, 0);
  return out;
}

struct AnalysisCase {
  const char* what;
  std::string file;
  std::vector<int> table;
};

std::ostream& operator<<(std::ostream& out, const AnalysisCase& c) {
  return out << c.what;
}

class ReadAnalysis : public ContentTest,
                     public ::testing::WithParamInterface<AnalysisCase> {};

TEST_P(ReadAnalysis, FillsTheEightySlots) {
  dir.write(kAnalysisFileName, GetParam().file);
  int16_t table[kAnalysisTableSlots];
  for (int16_t& slot : table) {
    slot = 7;  // a value the file must replace or clear
  }
  READ_ANALYSIS(table);
  EXPECT_EQ(std::vector<int>(table, table + kAnalysisTableSlots),
            GetParam().table)
      << GetParam().what;
}

const std::vector<int> kFull = digits_of(kKey + kTopics);

// A CR LF between key and topics takes one slot, so only 39 topics still fit: 40 + 1 + 39 = 80. A
// title of 25 letters loses 23 to the title read; the other two and the line end become three
// zeros before the key. The 0xFF text is split into two literals because "\xff42" would be read as
// one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table,
    ReadAnalysis,
    ::testing::Values(
        AnalysisCase{"CR LF, a final line end",
                     "ZEB READING key\r\n" + kKey + kTopics + "\r\n", kFull},
        AnalysisCase{"LF only", "ZEB READING key\n" + kKey + kTopics + "\n",
                     kFull},
        AnalysisCase{"no final line end",
                     "ZEB READING key\r\n" + kKey + kTopics, kFull},
        AnalysisCase{"characters after the 80th are ignored",
                     "key\r\n" + kKey + kTopics + "\r\n12345\r\n", kFull},
        AnalysisCase{"a line end between key and topics takes a slot",
                     "key\r\n" + kKey + "\r\n" + kTopics,
                     digits_of(kKey + "\n" + kTopics.substr(0, 39))},
        AnalysisCase{"non-digits read as 0", "key\r\n12x4", digits_of("12x4")},
        AnalysisCase{"a short file leaves 0", "key\r\n314", digits_of("314")},
        AnalysisCase{"a title of 23 characters or more shifts the slots",
                     std::string(25, 't') + "\r\n" + kKey,
                     digits_of("tt\n" + kKey)},
        AnalysisCase{"byte 0xFF ends the data",
                     "key\r\n31\xff"
                     "42",
                     digits_of("31")},
        AnalysisCase{"a title only", "key\r\n", digits_of("")}));

TEST_F(ContentTest, AMissingAnalysisFileIsFatalSeven) {
  int16_t table[kAnalysisTableSlots];
  EXPECT_EQ(exit_code_of([&] { READ_ANALYSIS(table); }), EXIT_FATAL);
  // The failures of the analysis file print READ_SCORES as the routine, in the same wording as
  // those of the score file, and the text is matched exactly.
  EXPECT_EQ(fatal_line(), "ERROR : can't open file READ_SCORES");
}

TEST_F(ContentTest, AnEmptyAnalysisFileIsFatalEight) {
  dir.write(kAnalysisFileName, "");
  int16_t table[kAnalysisTableSlots];
  EXPECT_EQ(exit_code_of([&] { READ_ANALYSIS(table); }), EXIT_FATAL);
  EXPECT_EQ(fatal_line(), "ERROR : I/O error READ_SCORES");
}

TEST_F(ContentTest, TheShippedKeyAgreesWithItsOwnLayout) {
  dir.copy_data(kAnalysisFileName);
  int16_t table[kAnalysisTableSlots];
  READ_ANALYSIS(table);
  for (int q = 0; q < 40; ++q) {
    EXPECT_GE(table[q], 1) << q;
    EXPECT_LE(table[q], 4) << q;
    // Integer division gives each ten questions one topic: q 0 to 9 give 1, and q 30 to 39 give 4.
    EXPECT_EQ(table[40 + q], q / 10 + 1) << q;
  }
}

}  // namespace
