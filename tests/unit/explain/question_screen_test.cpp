// The question screen: window 5 and the best answer's mark, the
// explanation window for each kind of answer, the F5 and F6 toggles, the
// arrows' closing rule and the explanations that cannot be placed.
#include <string>

#include "tests/unit/explain/explain_fixture.h"

namespace explain_testing {
namespace {

using QuestionScreen = ExplainFixture;

TEST_F(QuestionScreen, DrawsTheHeaderTheTextAndTheKeyLines) {
  answers = all_correct();
  record(1).text[0] = "Stem line 1 of question 1?";
  record(1).topic = 1;
  begin(keys::kF1, keys::kF1);
  run_until_waiting();
  EXPECT_EQ(screen.text_at(0, 22, 34), " ZEB READING - [Explanation Mode] ");
  EXPECT_EQ(screen.text_at(1, 3, 22), "STUDENT: Test Student ");
  EXPECT_EQ(screen.attr_at(1, 12), 3);
  EXPECT_EQ(screen.text_at(1, 52, 24), "TOPIC: PROSE FICTION    ");
  EXPECT_EQ(screen.attr_at(1, 59), 3);
  EXPECT_EQ(screen.text_at(10, 3, 14), "QUESTION:   1 ");
  EXPECT_EQ(screen.attr_at(10, 14), 14);
  EXPECT_EQ(screen.text_at(kQuestionTextRow, kQuestionTextCol, 31),
            "Stem line 1 of question 1?     ");
  EXPECT_EQ(screen.attr_at(kQuestionTextRow, kQuestionTextCol), 3);
  EXPECT_EQ(screen.text_at(23, 1, 74),
            " <SPACE BAR> CONTINUE :  <F3> PREVIOUS :  <F5> EXPLANATION :  "
            "<F6> CHOICES");
  EXPECT_EQ(screen.text_at(24, 0, 30), "  <ESC> OPTIONS :  <F1> HELP :");
  EXPECT_EQ(screen.text_at(24, 32, 34),
            "PASSAGE| Line <\x18> <\x19>, Full <Home>");
  EXPECT_EQ(strip_row(0), "Line 2 of fixture passage 1.  ");
  EXPECT_EQ(screen.text_at(20, 26, 25), " MY CHOICE | BEST ANSWER ");
  EXPECT_EQ(screen.char_at(21, 24), 186);  // double sides
  EXPECT_EQ(screen.cursor_row, 24);
  EXPECT_EQ(screen.cursor_col, 77);
}

TEST_F(QuestionScreen, TheBestAnswerIsShownTwiceInGreen) {
  answers = all_correct();
  record(1).best = 2;
  record(1).letter_set = 0;
  explanation(1, 2, 3);
  answer(1, 2);
  begin(keys::kF1, keys::kF1);
  run_until_waiting();
  EXPECT_EQ(screen.text_at(kChoiceRow, kMineCol, 3), " B ");
  EXPECT_EQ(screen.attr_at(kChoiceRow, kMineCol + 1), 10);
  EXPECT_EQ(screen.text_at(kChoiceRow, 37, 1), "|");
  EXPECT_EQ(screen.attr_at(kChoiceRow, 37), 7);
  EXPECT_EQ(screen.text_at(kChoiceRow, kBestCol, 3), " B ");
  EXPECT_EQ(screen.attr_at(kChoiceRow, kBestCol + 1), 10);

  // S = B + 1: the header and the three lines of choice B.
  press_scan(keys::kF5);
  run_until_waiting();
  const int rows = 4;
  EXPECT_EQ(screen.text_at(kExplainBottom - rows - 1, 33, 13), " EXPLANATION ");
  EXPECT_EQ(screen.char_at(kExplainBottom - rows - 1, 3), 201);
  EXPECT_EQ(screen.char_at(kExplainBottom, 77), 188);
  EXPECT_EQ(explain_row(rows, 0, 18), " BEST ANSWER:  B  ");
  EXPECT_EQ(explain_attr(rows, 0), 7);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(explain_row(rows, i, 7), explanation_line(1, 2, i));
    EXPECT_EQ(explain_attr(rows, i), 10);
  }
  EXPECT_EQ(screen.find_row("MY CHOICE:"), -1);
}

TEST_F(QuestionScreen, AWrongAnswerIsRedWithTheBestChoiceMarked) {
  answers = all_correct();
  record(1).best = 1;
  record(1).letter_set = 0;
  explanation(1, 1, 2);
  explanation(1, 3, 4);
  answer(1, 3);
  begin(keys::kF1, keys::kF1);
  run_until_waiting();
  EXPECT_EQ(screen.text_at(kChoiceRow, kMineCol, 3), " C ");
  EXPECT_EQ(screen.attr_at(kChoiceRow, kMineCol + 1), 12);
  EXPECT_EQ(screen.text_at(kChoiceRow, kBestCol, 3), " A ");
  EXPECT_EQ(screen.attr_at(kChoiceRow, kBestCol + 1), 12);
  // "A " in reverse video over the first two columns of choice A's row.
  int row = kQuestionTextRow + record(1).rows[0];
  EXPECT_EQ(screen.text_at(row, kQuestionTextCol, 2), "A ");
  EXPECT_EQ(screen.attr_at(row, kQuestionTextCol), 112);
  EXPECT_EQ(screen.attr_at(row, kQuestionTextCol + 1), 112);
  EXPECT_EQ(screen.attr_at(row, kQuestionTextCol + 2), 3);

  // Choice C's part first, then the best answer's: 1 + 4 + 1 + 2 rows.
  press_scan(keys::kF5);
  run_until_waiting();
  const int rows = 8;
  EXPECT_EQ(explain_row(rows, 0, 18), " MY CHOICE:    C  ");
  EXPECT_EQ(explain_attr(rows, 0), 7);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(explain_row(rows, i, 7), explanation_line(1, 3, i));
    EXPECT_EQ(explain_attr(rows, i), 12);
  }
  EXPECT_EQ(explain_row(rows, 5, 18), " BEST ANSWER:  A  ");
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(explain_row(rows, 5 + i, 7), explanation_line(1, 1, i));
    EXPECT_EQ(explain_attr(rows, 5 + i), 10);
  }
  EXPECT_EQ(screen.char_at(kExplainBottom - rows - 1, 3), 201);
}

struct SkippedCase {
  const char* what;
  int code;
};

class Skipped : public ExplainFixture,
                public ::testing::WithParamInterface<SkippedCase> {};

TEST_P(Skipped, IsShownAsSkippedWithTheSkippedLine) {
  answers = all_correct();
  record(2).best = 4;
  record(2).letter_set = 1;
  explanation(2, 4, 2);
  answer(2, GetParam().code);
  begin(keys::kF1, keys::kF1).press(keys::kSpace);
  run_until_waiting();
  ASSERT_EQ(question_on_screen(), 2);
  EXPECT_EQ(screen.text_at(kChoiceRow, kSkippedCol, 9), "skipped  ");
  EXPECT_EQ(screen.attr_at(kChoiceRow, kSkippedCol), 12);
  EXPECT_EQ(screen.text_at(kChoiceRow, kBestCol, 3), " J ");
  EXPECT_EQ(screen.attr_at(kChoiceRow, kBestCol + 1), 12);

  press_scan(keys::kF5);
  run_until_waiting();
  const int rows = 1 + 1 + 1 + 2;
  EXPECT_EQ(explain_row(rows, 0, 22), " MY CHOICE:   skipped ");
  EXPECT_EQ(explain_row(rows, 1, 8), "skipped ");
  EXPECT_EQ(explain_attr(rows, 1), 12);
  EXPECT_EQ(explain_row(rows, 2, 18), " BEST ANSWER:  J  ");
  EXPECT_EQ(explain_row(rows, 3, 7), explanation_line(2, 4, 1));
  EXPECT_EQ(explain_attr(rows, 4), 10);
  EXPECT_EQ(screen.char_at(kExplainBottom - rows - 1, 3), 201);
}

INSTANTIATE_TEST_SUITE_P(Codes,
                         Skipped,
                         ::testing::Values(SkippedCase{"skipped", 9},
                                           SkippedCase{"never_answered", 0},
                                           SkippedCase{"no_writer_code_7", 7}),
                         [](const auto& info) {
                           return std::string(info.param.what);
                         });

TEST_F(QuestionScreen, F5AndF6TwiceRestoreTheScreen) {
  answers = all_correct();
  answer(1, wrong(1));
  begin(keys::kF1, keys::kF1);
  run_until_waiting();
  const std::string before = snapshot();

  press_scan(keys::kF5);
  run_until_waiting();
  EXPECT_NE(screen.find_row(" EXPLANATION "), -1);
  EXPECT_NE(snapshot(), before);
  press_scan(keys::kF5);
  run_until_waiting();
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(live_save_buffers(), 8);  // window 2's buffer freed again

  press_scan(keys::kF6);
  run_until_waiting();
  EXPECT_EQ(screen.find_row("MY CHOICE | BEST ANSWER"), -1);
  press_scan(keys::kF6);
  run_until_waiting();
  EXPECT_EQ(snapshot(), before);
}

struct ArrowCase {
  const char* what;
  int best_lines;  // with a correct answer S = lines + 1
  int arrow;
  bool closes;
  std::string strip_first_row;
};

class Arrows : public ExplainFixture,
               public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(Arrows, CloseOnlyAnExplanationThatReachesTheStrip) {
  const ArrowCase& c = GetParam();
  answers = all_correct();
  explanation(1, record(1).best, c.best_lines);
  begin(keys::kF1, keys::kF1);
  if (c.arrow == keys::kDown) {
    press_scan(keys::kUp);
  }
  press_scan(keys::kF5).press_scan(c.arrow);
  run_until_waiting();
  int top = 18 - (c.best_lines + 1);
  EXPECT_EQ(screen.text_at(top, 33, 13) == " EXPLANATION ", !c.closes);
  if (c.closes) {
    EXPECT_EQ(live_save_buffers(), 8);
  }
  EXPECT_EQ(strip_row(0), c.strip_first_row);
  // The strip's inside scrolled as a whole, the rows around it kept.
  EXPECT_EQ(screen.char_at(2, 3), 218);
  EXPECT_EQ(screen.char_at(9, 3), 192);
}

INSTANTIATE_TEST_SUITE_P(
    Heights,
    Arrows,
    ::testing::Values(ArrowCase{"S_9_up", 8, keys::kUp, true,
                                "Line 3 of fixture passage 1.  "},
                      ArrowCase{"S_9_down", 8, keys::kDown, true,
                                "Line 2 of fixture passage 1.  "},
                      ArrowCase{"S_8_up", 7, keys::kUp, false,
                                "Line 3 of fixture passage 1.  "},
                      ArrowCase{"S_8_down", 7, keys::kDown, false,
                                "Line 2 of fixture passage 1.  "}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(QuestionScreen, AChoiceWithoutExplanationLinesKeepsTheLastLine) {
  answers = all_correct();
  record(1).best = 1;
  explanation(1, 1, 2);
  explanation(1, 2, 0);
  answer(1, 2);
  begin(keys::kF1, keys::kF1).press_scan(keys::kF5);
  run_until_waiting();
  // Two headers and the two lines of choice A.
  const int rows = 4;
  EXPECT_EQ(explain_row(rows, 0, 18), " MY CHOICE:    B  ");
  EXPECT_EQ(explain_row(rows, 1, 18), " BEST ANSWER:  A  ");
  EXPECT_EQ(explain_row(rows, 3, 7), explanation_line(1, 1, 2));
}

TEST_F(QuestionScreen, AnExplanationTallerThanTheScreenAllowsIsARangeError) {
  answers = all_correct();
  record(1).best = 1;
  explanation(1, 1, 9);
  explanation(1, 2, 9);
  answer(1, 2);
  // 9 + 9 + 2 rows: one more than fit above row 19.
  begin(keys::kF1, keys::kF1).press_scan(keys::kF5);
  EXPECT_EQ(run(), EXIT_FATAL);
  EXPECT_EQ(screen.out.substr(0, screen.out.find('\n')),
            "ERROR : range error MAKE_WINDOW");
}

TEST_F(QuestionScreen, EighteenRowsStillFit) {
  answers = all_correct();
  record(1).best = 1;
  explanation(1, 1, 8);
  explanation(1, 2, 8);
  answer(1, 2);
  begin(keys::kF1, keys::kF1).press_scan(keys::kF5);
  run_until_waiting();
  EXPECT_EQ(screen.char_at(0, 3), 201);
  EXPECT_EQ(explain_row(18, 0, 18), " MY CHOICE:    B  ");
  EXPECT_EQ(explain_row(18, 17, 7), explanation_line(1, 1, 8));
}

TEST_F(QuestionScreen, F1ShowsHelpPage1AndHomeTheFullPassage) {
  answers = all_correct();
  begin(keys::kF1, keys::kF1).press_scan(keys::kF1);
  run_until_waiting();
  EXPECT_EQ(screen.text_at(4, 5, 27), "Help line 22 of zeb_rx.hlp.");
  EXPECT_EQ(screen.attr_at(3, 4), 112);
  press(keys::kSpace).press_scan(keys::kHome);
  run_until_waiting();
  EXPECT_EQ(screen.text_at(4, 5, 15), "80  Fixture pas");
  EXPECT_EQ(screen.attr_at(3, 4), 7);
  press_scan(keys::kEnd).press_scan(keys::kF5);
  run_until_waiting();
  EXPECT_NE(screen.find_row(" EXPLANATION "), -1);
}

}  // namespace
}  // namespace explain_testing
