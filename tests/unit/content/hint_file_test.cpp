// The hint loader: the agreed layout read, and a bad file never indexed out
// of bounds.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "formats/hint_file.h"
#include "platform/memory_backend.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Each test writes hint files into its folder and asks for questions by number. The loader works
// out the passage, reads that file and keeps the result in hints.
class HintFile : public ::testing::Test {
 protected:
  // The hint lines of question n, each as one string.
  std::vector<std::string> lines_of(int number) {
    const QuestionHint* hint = hint_for(hints, number);
    std::vector<std::string> out;
    // No block gives a null pointer, which becomes an empty list here so that tests can compare
    // lists throughout.
    if (hint != nullptr) {
      for (int i = 0; i < hint->count; ++i) {
        out.push_back(hint->lines[i]);
      }
    }
    return out;
  }

  platform::MemoryBackend screen;
  TempDir dir;
  // Passed to every lookup and kept between them, so a later call in a test meets what an earlier
  // one loaded.
  PassageHints hints;
};

using Lines = std::vector<std::string>;

TEST_F(HintFile, ReadsOneBlockPerQuestion) {
  dir.write("zebr02.hnt",
            "Passage 2 hints\r\n"
            "# 11\r\nLook at lines 3 to 5.\r\nWeigh the tone.\r\n"
            "# 13\r\nOne line.\r\n");
  EXPECT_EQ(lines_of(11), (Lines{"Look at lines 3 to 5.", "Weigh the tone."}));
  EXPECT_EQ(lines_of(12), Lines{});
  // A question without a block gives null, not a hint with a count of 0.
  EXPECT_EQ(hint_for(hints, 12), nullptr);
  EXPECT_EQ(lines_of(13), Lines{"One line."});
  EXPECT_EQ(hints.passage, 2);
}

TEST_F(HintFile, AMissingOrUnreadableFileGivesNoHints) {
  EXPECT_EQ(hint_for(hints, 1), nullptr);
  // A folder under the file's name exists but cannot be read as a file. Question 21 belongs to
  // passage 3, hence zebr03.hnt.
  std::filesystem::create_directory(dir.path() + "/zebr03.hnt");
  EXPECT_EQ(hint_for(hints, 21), nullptr);
  EXPECT_TRUE(screen.out.empty());  // no FATAL listing
}

// Passage 1 holds questions 1 to 10. The lines under a bad header must go with it and not slip
// into the block before it; only question 2 keeps its line.
TEST_F(HintFile, NumbersOutsideThePassageAreIgnoredWithTheirLines) {
  dir.write("zebr01.hnt",
            "Title\r\n# 11\r\nNot passage 1.\r\n#  0\r\nZero.\r\n"
            "# 99\r\nFar off.\r\n#\r\nNo number.\r\n#  2\r\nKept.\r\n");
  for (int n = 1; n <= 10; ++n) {
    if (n != 2) {
      EXPECT_EQ(lines_of(n), Lines{}) << n;
    }
  }
  EXPECT_EQ(lines_of(2), Lines{"Kept."});
  // 0 and 41 lie outside the forty questions, so they belong to no passage at all.
  EXPECT_EQ(lines_of(0), Lines{});
  EXPECT_EQ(lines_of(41), Lines{});
}

// Eight lines go in and six come out, without spilling into question 5. The 50 characters there
// are cut to kHintWidth.
TEST_F(HintFile, LinesPastTheSixthAreDroppedAndLongOnesCut) {
  std::string text = "Title\r\n#  4\r\n";
  for (int i = 1; i <= 8; ++i) {
    text += "Line " + std::to_string(i) + "\r\n";
  }
  text += "#  5\r\n" + std::string(50, 'x') + "\r\n";
  dir.write("zebr01.hnt", text);
  EXPECT_EQ(lines_of(4), (Lines{"Line 1", "Line 2", "Line 3", "Line 4",
                                "Line 5", "Line 6"}));
  EXPECT_EQ(lines_of(5), Lines{std::string(kHintWidth, 'x')});
}

TEST_F(HintFile, ARepeatedHeaderKeepsTheFirstBlock) {
  dir.write("zebr04.hnt", "Title\r\n# 31\r\nFirst.\r\n# 31\r\nSecond.\r\n");
  EXPECT_EQ(lines_of(31), Lines{"First."});
}

TEST_F(HintFile, LinesBeforeTheFirstHeaderAndTheTitleBelongToNoQuestion) {
  // If the title counted as a header, "Stray." would win, because the first block of a number is
  // the one kept.
  dir.write("zebr01.hnt", "#  1\r\nStray.\r\n#  1\r\nHint.");
  // Line 1 is the title even when it looks like a header; the last line
  // needs no line end.
  EXPECT_EQ(lines_of(1), Lines{"Hint."});
}

TEST_F(HintFile, LoadsAnotherPassagesFileWhenAskedForItsQuestion) {
  dir.write("zebr01.hnt", "T\r\n#  1\r\nOne.\r\n");
  dir.write("zebr02.hnt", "T\r\n# 11\r\nEleven.\r\n");
  EXPECT_EQ(lines_of(1), Lines{"One."});
  EXPECT_EQ(lines_of(11), Lines{"Eleven."});
  // The question asked before belonged to passage 2, so passage 1 has to be loaded afresh.
  EXPECT_EQ(lines_of(1), Lines{"One."});
}

TEST(HintFileName, ByPassage) {
  EXPECT_STREQ(hint_file_name(1), "zebr01.hnt");
  EXPECT_STREQ(hint_file_name(4), "zebr04.hnt");
  // Forty questions in tens make passages 1 to 4; a number on either side gives a blank name.
  EXPECT_STREQ(hint_file_name(0), "        ");
  EXPECT_STREQ(hint_file_name(5), "        ");
}

}  // namespace
