// The question screen: window 5 and the best answer's mark, the
// explanation window for each kind of answer, the F5 and F6 toggles, the
// arrows' closing rule and the explanations that cannot be placed.
#include <string>

#include "tests/support/golden_screen.h"
#include "tests/unit/explain/explain_fixture.h"

namespace explain_testing {
namespace {

using QuestionScreen = ExplainFixture;
using testing_support::rows;
using testing_support::screen_is;

// Runs the whole program on scripted keys and compares what stands on the screen when it waits for
// the next one. A test first shapes the records and answers, then presses keys, then runs. Since
// each run writes the folder anew and plays the full script from the start, keys pressed between
// two runs add to the earlier ones. all_correct reads the best answers at the moment it is called,
// so a test that changes a record's best answer afterwards also has to set the answer itself.
TEST_F(QuestionScreen, DrawsTheHeaderTheTextAndTheKeyLines) {
  answers = all_correct();
  record(1).text[0] = "Stem line 1 of question 1?";
  record(1).topic = 1;
  begin(keys::kF1, keys::kF1);
  // In the second picture # stands for reverse video. The mark "A " hides the first two characters
  // of choice A, so that row reads "A ord", and in choices B to D the word "question" is in
  // reverse video too.
  run_until_waiting();
  // The values in cyan, the question number in yellow, the best answer's
  // mark in reverse video and both choices in green.
  EXPECT_TRUE(screen_is(screen, R"(
                       ZEB READING - [Explanation Mode]
   STUDENT: Test Student                            TOPIC: PROSE FICTION
   ┌───────────────────────────────────────────────────────────────────────┐
   │Line 2 of fixture passage 1.                                           │
   │Line 3 of fixture passage 1.                                           │
   │Line 4 of fixture passage 1.                                           │
   │Line 5 of fixture passage 1.                                           │
   │Line 6 of fixture passage 1.                                           │
   │Line 7 of fixture passage 1.                                           │
   └───────────────────────────────────────────────────────────────────────┘
   QUESTION:   1
   Stem line 1 of question 1?
   A ord word word word word word word word word word word word word word .
   B. Choice 2 of question 1.
   C. Choice 3 of question 1.
   D. Choice 4 of question 1.




                        ╓─ MY CHOICE | BEST ANSWER ──╖
                        ║      A     |     A         ║
                        ╙────────────────────────────╜
  <SPACE BAR> CONTINUE :  <F3> PREVIOUS :  <F5> EXPLANATION :  <F6> CHOICES
  <ESC> OPTIONS :  <F1> HELP :  PASSAGE| Line <↑> <↓>, Full <Home>
)",
                        R"(

            cccccccccccc                                  cccccccccccccccccc

    cccccccccccccccccccccccccccc
    cccccccccccccccccccccccccccc
    cccccccccccccccccccccccccccc
    cccccccccccccccccccccccccccc
    cccccccccccccccccccccccccccc
    cccccccccccccccccccccccccccc

             YYYY
   cccccccccccccccccccccccccc
   ##cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
   ccccccccccccccc########ccc
   ccccccccccccccc########ccc
   ccccccccccccccc########ccc





                              GGG         GGG



)"));
  EXPECT_EQ(screen.cursor_row, 24);
  EXPECT_EQ(screen.cursor_col, 77);
}

TEST_F(QuestionScreen, TheBestAnswerIsShownTwiceInGreen) {
  answers = all_correct();
  record(1).best = 2;
  record(1).letter_set = 0;
  explanation(1, 2, 3);
  // The answers were filled in before the best answer became 2, so the code is set again to keep
  // this answer correct.
  answer(1, 2);
  begin(keys::kF1, keys::kF1);
  run_until_waiting();
  EXPECT_TRUE(screen_is(screen, R"(
                        ╓─ MY CHOICE | BEST ANSWER ──╖
                        ║      B     |     B         ║
                        ╙────────────────────────────╜
)",
                        R"(

                              GGG         GGG

)",
                        rows(20, 22)));

  // S = B + 1: the header and the three lines of choice B.
  press_scan(keys::kF5);
  // This run starts over with the old keys and the new F5. The window grows upwards from its
  // bottom frame on row 19: four rows inside put the top frame on row 14.
  run_until_waiting();
  EXPECT_TRUE(screen_is(screen, R"(
   ╔═════════════════════════════ EXPLANATION ═══════════════════════════════╗
   ║ BEST ANSWER:  B                                                         ║
   ║q1 c2 1                                                                  ║
   ║q1 c2 2                                                                  ║
   ║q1 c2 3                                                                  ║
   ╚═════════════════════════════════════════════════════════════════════════╝
)",
                        R"(


    GGGGGGG
    GGGGGGG
    GGGGGGG

)",
                        rows(14, 19)));
  // The colon tells the explanation's header from the strip below, which reads "MY CHOICE |" and
  // is still on the screen.
  EXPECT_EQ(screen.find_row("MY CHOICE:"), -1);
}

TEST_F(QuestionScreen, AWrongAnswerIsRedWithTheBestChoiceMarked) {
  answers = all_correct();
  record(1).best = 1;
  record(1).letter_set = 0;
  // Different line counts for the two choices show at once if their parts are swapped.
  explanation(1, 1, 2);
  explanation(1, 3, 4);
  answer(1, 3);
  begin(keys::kF1, keys::kF1);
  run_until_waiting();
  // Choice A is the question window's second row: "A " in reverse video
  // over its first two columns.
  ASSERT_EQ(record(1).rows[0], 1);
  EXPECT_TRUE(screen_is(screen, R"(
   QUESTION:   1
   Stem line 1 of question 1?
   A ord word word word word word word word word word word word word word .
   B. Choice 2 of question 1.
   C. Choice 3 of question 1.
   D. Choice 4 of question 1.




                        ╓─ MY CHOICE | BEST ANSWER ──╖
                        ║      C     |     A         ║
                        ╙────────────────────────────╜
)",
                        R"(
             YYYY
   cccccccccccccccccccccccccc
   ##cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
   ccccccccccccccc########ccc
   ccccccccccccccc########ccc
   ccccccccccccccc########ccc





                              RRR         RRR

)",
                        rows(10, 22)));

  // Choice C's part first, then the best answer's: 1 + 4 + 1 + 2 rows.
  press_scan(keys::kF5);
  // Eight rows inside the frame put its top on row 10, over the question number. The chosen part
  // is red and the best part green, while the headers keep their usual colour.
  run_until_waiting();
  EXPECT_TRUE(screen_is(screen, R"(
   ╔═════════════════════════════ EXPLANATION ═══════════════════════════════╗
   ║ MY CHOICE:    C                                                         ║
   ║q1 c3 1                                                                  ║
   ║q1 c3 2                                                                  ║
   ║q1 c3 3                                                                  ║
   ║q1 c3 4                                                                  ║
   ║ BEST ANSWER:  A                                                         ║
   ║q1 c1 1                                                                  ║
   ║q1 c1 2                                                                  ║
   ╚═════════════════════════════════════════════════════════════════════════╝
)",
                        R"(


    RRRRRRR
    RRRRRRR
    RRRRRRR
    RRRRRRR

    GGGGGGG
    GGGGGGG

)",
                        rows(10, 19)));
}

// One answer code that is not a choice. The text in what becomes part of the test's name, so it
// may hold letters, digits and underscores only.
struct SkippedCase {
  const char* what;
  int code;
};

// The fixture already brings the googletest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring that base in a second time.
class Skipped : public ExplainFixture,
                public ::testing::WithParamInterface<SkippedCase> {};

// Uses question 2 with letter set 1 and best answer 4, so the strip has to show J. The space after
// the start key steps on from question 1.
TEST_P(Skipped, IsShownAsSkippedWithTheSkippedLine) {
  answers = all_correct();
  record(2).best = 4;
  record(2).letter_set = 1;
  explanation(2, 4, 2);
  answer(2, GetParam().code);
  begin(keys::kF1, keys::kF1).press(keys::kSpace);
  run_until_waiting();
  // Without this check a failed step would show up as a confusing difference in the pictures of
  // question 1.
  ASSERT_EQ(question_on_screen(), 2);
  EXPECT_TRUE(screen_is(screen, R"(
                        ╓─ MY CHOICE | BEST ANSWER ──╖
                        ║   skipped  |     J         ║
                        ╙────────────────────────────╜
)",
                        R"(

                            RRRRRRR       RRR

)",
                        rows(20, 22)));

  // The text "skipped" takes the place of the choice's explanation and counts as one line, so
  // there are five rows inside and the top frame is on row 13.
  press_scan(keys::kF5);
  run_until_waiting();
  // 1 + 1 + 1 + 2 rows inside the frame.
  EXPECT_TRUE(screen_is(screen, R"(
   ╔═════════════════════════════ EXPLANATION ═══════════════════════════════╗
   ║ MY CHOICE:   skipped                                                    ║
   ║skipped                                                                  ║
   ║ BEST ANSWER:  J                                                         ║
   ║q2 c4 1                                                                  ║
   ║q2 c4 2                                                                  ║
   ╚═════════════════════════════════════════════════════════════════════════╝
)",
                        R"(


    RRRRRRR

    GGGGGGG
    GGGGGGG

)",
                        rows(13, 19)));
}

INSTANTIATE_TEST_SUITE_P(Codes,
                         Skipped,
                         ::testing::Values(SkippedCase{"skipped", 9},
                                           SkippedCase{"never_answered", 0},
                                           SkippedCase{"no_writer_code_7", 7}),
                         [](const auto& info) {
                           // Test names come from the what field, in place of the plain index that
                           // googletest would use.
                           return std::string(info.param.what);
                         });

// Compares characters and attributes of the whole screen, so a cell restored with the wrong colour
// fails too. Question 1 is answered wrongly to have both parts of the explanation drawn and
// removed.
TEST_F(QuestionScreen, F5AndF6TwiceRestoreTheScreen) {
  answers = all_correct();
  answer(1, wrong(1));
  begin(keys::kF1, keys::kF1);
  run_until_waiting();
  // Taken before any toggle. Each later run replays the script from the start, so its screen is
  // compared with this one, not with the run just before.
  const std::string before = snapshot();

  press_scan(keys::kF5);
  run_until_waiting();
  EXPECT_NE(screen.find_row(" EXPLANATION "), -1);
  EXPECT_NE(snapshot(), before);
  // The script now holds F5 twice: the first opens the window, the second closes it within the
  // same run.
  press_scan(keys::kF5);
  run_until_waiting();
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(live_save_buffers(), 8);  // window 2's buffer freed again

  press_scan(keys::kF6);
  run_until_waiting();
  // F6 alone takes the strip with both answers away, so its title must be nowhere on the screen.
  EXPECT_EQ(screen.find_row("MY CHOICE | BEST ANSWER"), -1);
  press_scan(keys::kF6);
  run_until_waiting();
  EXPECT_EQ(snapshot(), before);
}

// One height of the explanation and one arrow. strip_first_row is padded to 30 characters because
// strip_row returns that many columns, blanks included.
struct ArrowCase {
  const char* what;
  int best_lines;  // with a correct answer S = lines + 1
  int arrow;
  bool closes;
  std::string strip_first_row;
};

class Arrows : public ExplainFixture,
               public ::testing::WithParamInterface<ArrowCase> {};

// The strip's frame ends on row 9. With 8 lines and a header the explanation has 9 rows, its top
// frame falls on row 18 - 9 = 9 and an arrow has to close it. With 7 lines the top frame is on row
// 10, clear of the strip, and the window stays open while the passage scrolls.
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
  // The title begins at column 33 of the top frame, so this reads exactly its 13 characters and is
  // true just when the window is open.
  EXPECT_EQ(screen.text_at(top, 33, 13) == " EXPLANATION ", !c.closes);
  if (c.closes) {
    // The count is back at 8, the number seen with the explanation closed, so closing by an arrow
    // frees the buffer as F5 does.
    EXPECT_EQ(live_save_buffers(), 8);
  }
  EXPECT_EQ(strip_row(0), c.strip_first_row);
  // The strip's inside scrolled as a whole, the rows around it kept.
  EXPECT_EQ(screen.char_at(2, 3), 218);
  // Codes 218 and 192 are the upper left and lower left corners of the strip's frame. With 9 rows
  // the explanation lay over this lower row, so the corner also shows that closing put it back.
  EXPECT_EQ(screen.char_at(9, 3), 192);
}

// Heights 9 and 8 lie on the two sides of the closing rule, each tried with both arrows.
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
  // explain_row counts from the bottom frame: 19 - 4 + 0 = 15 is the row of the first header, and
  // row 3 is screen row 18, the last inside the frame.
  EXPECT_EQ(explain_row(rows, 0, 18), " MY CHOICE:    B  ");
  // The best answer's header follows directly, as choice B has no lines to put between the two.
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
  // run is used here because the program ends by itself with an exit code instead of waiting for
  // another key.
  EXPECT_EQ(run(), EXIT_FATAL);
  // Only the first line of the output is compared, whatever may follow it.
  EXPECT_EQ(screen.out.substr(0, screen.out.find('\n')),
            "ERROR : range error MAKE_WINDOW");
}

// The tallest window that can be placed: 8 + 8 lines and two headers are 18 rows, so the top frame
// lies on row 18 - 18 = 0. It covers the title, the passage strip and the question, which the full
// picture from row 0 to row 19 checks.
TEST_F(QuestionScreen, EighteenRowsStillFit) {
  answers = all_correct();
  record(1).best = 1;
  explanation(1, 1, 8);
  explanation(1, 2, 8);
  answer(1, 2);
  begin(keys::kF1, keys::kF1).press_scan(keys::kF5);
  run_until_waiting();
  EXPECT_TRUE(screen_is(screen, R"(
   ╔═════════════════════════════ EXPLANATION ═══════════════════════════════╗
   ║ MY CHOICE:    B                                                         ║
   ║q1 c2 1                                                                  ║
   ║q1 c2 2                                                                  ║
   ║q1 c2 3                                                                  ║
   ║q1 c2 4                                                                  ║
   ║q1 c2 5                                                                  ║
   ║q1 c2 6                                                                  ║
   ║q1 c2 7                                                                  ║
   ║q1 c2 8                                                                  ║
   ║ BEST ANSWER:  A                                                         ║
   ║q1 c1 1                                                                  ║
   ║q1 c1 2                                                                  ║
   ║q1 c1 3                                                                  ║
   ║q1 c1 4                                                                  ║
   ║q1 c1 5                                                                  ║
   ║q1 c1 6                                                                  ║
   ║q1 c1 7                                                                  ║
   ║q1 c1 8                                                                  ║
   ╚═════════════════════════════════════════════════════════════════════════╝
)",
                        R"(


    RRRRRRR
    RRRRRRR
    RRRRRRR
    RRRRRRR
    RRRRRRR
    RRRRRRR
    RRRRRRR
    RRRRRRR

    GGGGGGG
    GGGGGGG
    GGGGGGG
    GGGGGGG
    GGGGGGG
    GGGGGGG
    GGGGGGG
    GGGGGGG

)",
                        rows(0, 19)));
}

TEST_F(QuestionScreen, F1ShowsHelpPage1AndHomeTheFullPassage) {
  answers = all_correct();
  begin(keys::kF1, keys::kF1).press_scan(keys::kF1);
  run_until_waiting();
  EXPECT_EQ(screen.text_at(4, 5, 27), "Help line 22 of zeb_rx.hlp.");
  // Attribute 112 is reverse video and 7 is plain text, which tells the help window from the full
  // passage at the same place.
  EXPECT_EQ(screen.attr_at(3, 4), 112);
  // The space leaves the help first, so that Home reaches the question screen.
  press(keys::kSpace).press_scan(keys::kHome);
  run_until_waiting();
  EXPECT_EQ(screen.text_at(4, 5, 15), "80  Fixture pas");
  EXPECT_EQ(screen.attr_at(3, 4), 7);
  // F5 after End shows that the question screen is taking keys again.
  press_scan(keys::kEnd).press_scan(keys::kF5);
  run_until_waiting();
  EXPECT_NE(screen.find_row(" EXPLANATION "), -1);
}

}  // namespace
}  // namespace explain_testing
