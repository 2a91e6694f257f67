// The explanation window's parts and rows for each kind of answer code, and
// the choice texts the screen shows for a letter set and a code.
#include <gtest/gtest.h>

#include <string>

#include "explain/explanation.h"

namespace explain_mode {
namespace {

// A record at line 40 with 5 lines of text; explanations of 2, 3, 4 and 1
// lines begin at 46, 48, 51 and 55.
QuestionRecord record(int best) {
  QuestionRecord r{};
  r.start = 40;
  r.text_lines = 5;
  // Four different lengths, so that a layout which picks the wrong choice gives a wrong row count
  // as well as a wrong first line.
  const int lengths[] = {2, 3, 4, 1};
  int first = 46;
  for (int k = 0; k < 4; ++k) {
    r.explanation[k] = lengths[k];
    r.explanation_first[k] = first;
    // Each explanation begins where the one before it ends: 46 + 2 = 48, 48 + 3 = 51, 51 + 4 = 55.
    first += lengths[k];
  }
  r.number = 7;
  r.best = best;
  r.topic = 1;
  return r;
}

TEST(ExplanationLayout, TheBestAnswerAloneTakesItsLinesAndOneHeader) {
  ExplanationLayout layout = explanation_layout(record(2), 2);
  EXPECT_FALSE(layout.differs);
  EXPECT_EQ(layout.best.first, 48);
  EXPECT_EQ(layout.best.lines, 3);
  // Three lines of choice 2 and one header; a correct answer gets no part of its own.
  EXPECT_EQ(layout.rows, 4);
}

TEST(ExplanationLayout, AWrongChoiceComesFirstWithItsOwnHeader) {
  ExplanationLayout layout = explanation_layout(record(1), 3);
  EXPECT_TRUE(layout.differs);
  EXPECT_EQ(layout.chosen.first, 51);
  EXPECT_EQ(layout.chosen.lines, 4);
  EXPECT_EQ(layout.best.first, 46);
  EXPECT_EQ(layout.best.lines, 2);
  // Best lines and header, then chosen lines and header: 8 rows in all.
  EXPECT_EQ(layout.rows, 2 + 1 + 4 + 1);
}

TEST(ExplanationLayout, EveryCodeButAChoiceIsTheSkippedLine) {
  // Codes on both sides of 1 to 4, since a record holds just four explanations and such a code
  // must not be used as an index into them.
  for (int code : {0, 9, 5, 8, -4, 99}) {
    ExplanationLayout layout = explanation_layout(record(4), code);
    EXPECT_TRUE(layout.differs) << code;
    EXPECT_EQ(layout.chosen.first, kSkippedLine) << code;
    EXPECT_EQ(layout.chosen.lines, 1) << code;
    EXPECT_EQ(layout.best.first, 55) << code;
    EXPECT_EQ(layout.rows, 1 + 1 + 1 + 1) << code;
  }
}

TEST(ExplanationLayout, AChoiceWithoutLinesStillGetsTheRowOfItsHeader) {
  QuestionRecord r = record(1);
  // Emptied after record() has set the first lines, so the other choices keep their places.
  r.explanation[1] = 0;
  ExplanationLayout layout = explanation_layout(r, 2);
  EXPECT_EQ(layout.chosen.lines, 0);
  EXPECT_EQ(layout.rows, 2 + 1 + 0 + 1);
}

// Letter set 1 runs F, G, H, J without an I, which is why code 4 gives J. A code that is no choice
// gives "skipped" in either set, with an empty mark because no letter belongs to it.
TEST(ChoiceTexts, IndexedByLetterSetAndCode) {
  struct Case {
    int letter_set, code;
    std::string choice, mark;
  } cases[] = {
      {0, 1, " A ", "A "},   {0, 4, " D ", "D "},    {1, 1, " F ", "F "},
      {1, 3, " H ", "H "},   {1, 4, " J ", "J "},    {0, 9, "skipped", ""},
      {1, 9, "skipped", ""}, {1, 0, "skipped", ""},  {0, 5, "skipped", ""},
      {1, 7, "skipped", ""}, {1, -4, "skipped", ""},
  };
  for (const Case& c : cases) {
    int index = choice_index(c.letter_set, c.code);
    EXPECT_EQ(choice_text(index), c.choice) << c.letter_set << "/" << c.code;
    EXPECT_EQ(mark_text(index), c.mark) << c.letter_set << "/" << c.code;
  }
}

}  // namespace
}  // namespace explain_mode
