// One question's two tries: picks, marks, explanations, the tally and the
// waits.
#include <string>

#include "tests/unit/tutorial/tutorial_fixture.h"

namespace tutorial_testing {
namespace {

using Tries = TutorialTest;

// Question 1: A best, explanations of 1, 2, 3 and 4 lines for A to D.
constexpr int kExplanationRow1 = 20;  // one line: window 2's inside is row 20

// The script holds the Space that closes the help page and the pick, so the run ends in the wait
// that follows the explanation. answer(1) reads the sitting's own memory, which outlives the run;
// it holds a choice from 1 to 4, or 0 while the question is unanswered.
TEST_F(Tries, RightOnTheFirstTry) {
  start().keys("a");
  run_until_waiting();
  EXPECT_EQ(answer(1), 1);
  // The best answer's letter reversed, its explanation in green.
  EXPECT_TRUE(screen_is(screen, R"(
                        ZEB READING - [Tutorial Mode]
   STUDENT: Ann Lee                                 TOPIC: PROSE FICTION
   ┌───────────────────────────────────────────────────────────────────────┐
   │ Line 2 of fixture passage 1.                                          │
   │ Line 3 of fixture passage 1.                                          │
   │ Line 4 of fixture passage 1.                                          │
   │ Line 5 of fixture passage 1.                                          │
   │ Line 6 of fixture passage 1.                                          │
   │ Line 7 of fixture passage 1.                                          │
   └───────────────────────────────────────────────────────────────────────┘
   QUESTION:   1
   Stem line 1 of question 1?
   A ord word word word word word word word word word word word word word .
   B. Choice 2 of question 1.
   C. Choice 3 of question 1.
   D. Choice 4 of question 1.



   ╔════════════════════════════ BEST ANSWER A ══════════════════════════════╗
   ║word word word word word word word word word word word word word word w. ║
   ╚═════════════════════════════════════════════════════════════════════════╝

  <SPACE BAR> CONTINUE :  <F5> EXPLANATION
  <ESC> EXIT :  <F1> HELP :  <F8> STATUS :  PASSAGE| Line <↑> <↓>, Full <Home>
)",
                        R"(

            ccccccc                                       cccccccccccccccccc

    ccccccccccccccccccccccccccccc
    ccccccccccccccccccccccccccccc
    ccccccccccccccccccccccccccccc
    ccccccccccccccccccccccccccccc
    ccccccccccccccccccccccccccccc
    ccccccccccccccccccccccccccccc

             YYYY
   cccccccccccccccccccccccccc
   ##cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
   ccccccccccccccc########ccc
   ccccccccccccccc########ccc
   ccccccccccccccc########ccc




    GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG




)"));
  // Saved at once with the tutorial's status.
  EXPECT_EQ(scores().answers, "1" + std::string(39, '0'));
  // SetUp wrote the score file with status 0, so the 5 comes from this run.
  EXPECT_EQ(scores().status, "5");
  // F8 in the wait: one shown, one right on try 1.
  restart().keys("a").scan(keys::kF8);
  run_until_waiting();
  EXPECT_TRUE(screen_is(screen, R"(
╔═════════════════ SESSION STATUS ══════════════════╗
║                                  CORRECT          ║
║  TOPIC           QUESTIONS    try 1   try 2       ║
║                                                   ║
║  PROSE FICTION        1         1       0         ║
║  HUMANITIES           0         0       0         ║
║  SOCIAL STUDIES       0         0       0         ║
║  NATURAL SCIENCES     0         0       0         ║
║                                                   ║
║                                                   ║
║               <SPACE BAR> CONTINUE                ║
╚═══════════════════════════════════════════════════╝
)",
                        R"(




 MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
 MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
 MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
 MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM

                  RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


)",
                        kStatusBox));
}

// B is wrong, the Space leaves its explanation for the second try, and A is right. F8 then opens
// the status table over the wait, which is what table_row reads; the marks are read beside it in
// the same run.
TEST_F(Tries, WrongThenRight) {
  start().keys("b ").keys("a").scan(keys::kF8);
  run_until_waiting();
  EXPECT_EQ(answer(1), 2);  // the first choice is the one kept
  // The star replaces only the letter, so just the first cell is compared. The best answer's mark
  // takes two cells: "A " is written over the first two characters of its row, whatever stood
  // there.
  EXPECT_EQ(choice_mark(1, 2).substr(0, 1), "*");
  EXPECT_EQ(choice_mark_attr(1, 2), 12);
  EXPECT_EQ(choice_mark(1, 1), "A ");
  EXPECT_EQ(choice_mark_attr(1, 1), 112);
  // One question shown, nothing for try 1 since B was wrong, and one for try 2. A right second
  // pick is never added to the try 1 column.
  EXPECT_EQ(table_row(1), "  PROSE FICTION        1         0       1");
}

// The script ends inside the second try, before any second pick. The star stands on the bracket
// line in B's column, and the X starts on position 0, the first one that is not starred. The
// letter bar above still lists all four choices, B included.
TEST_F(Tries, TheSecondTryShowsTheFirstPicksStar) {
  start().keys("b ");
  run_until_waiting();
  EXPECT_EQ(screen.char_at(kBracketRow, kMarkCols[1]), '*');
  EXPECT_EQ(screen.attr_at(kBracketRow, kMarkCols[1]), 12);
  EXPECT_EQ(mark_position(), 0);
  EXPECT_EQ(screen.find_row("INCORRECT CHOICE"), -1);  // closed for the try
  EXPECT_EQ(screen.text_at(kBarRow, 1, 24), "  A      B      C      D");
}

// After two wrong picks the question needs one Space to replace C's explanation with the best
// answer's, and another to go on. The three runs stop one step further each time: after "b c",
// after one Space and after two.
TEST_F(Tries, WrongTwiceNeedsTwoSpacesAndCountsNothing) {
  start().keys("b c");
  run_until_waiting();
  EXPECT_EQ(choice_mark(1, 2).substr(0, 1), "*");
  EXPECT_EQ(choice_mark(1, 3).substr(0, 1), "*");
  EXPECT_NE(screen.find_row(" INCORRECT CHOICE C "), -1);

  // The first Space stays on question 1 and only changes the explanation, from choice C to the
  // best answer A, whose letter is now marked as well.
  restart().keys("b c ");
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 1);
  EXPECT_NE(screen.find_row(" BEST ANSWER A "), -1);
  EXPECT_EQ(choice_mark(1, 1), "A ");

  restart().keys("b c  ").scan(keys::kF8);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 2);
  // F8 is pressed while question 2 waits for its pick, and a question counts as soon as it is
  // shown. So the table has 2 questions, though only the first was answered, and both try columns
  // stay at 0.
  EXPECT_EQ(table_row(1), "  PROSE FICTION        2         0       0");
  // The file keeps the first pick, B as 2, and not the second one, C, which would be 3. The other
  // 39 questions are still 0.
  EXPECT_EQ(scores().answers, "2" + std::string(39, '0'));
}

// Keys are kept as ints so that plain letters and scan codes can stand in one list; the test feeds
// them one at a time through screen.key.
struct RefusedCase {
  const char* what;
  std::vector<int> keys;  // after the wrong first pick B and Space
};

class FirstPickRefused : public TutorialTest,
                         public ::testing::WithParamInterface<RefusedCase> {};

// A choice already found wrong cannot be picked again, whichever way it is reached. If B were
// judged a second time, its INCORRECT CHOICE window would be open when the script ends.
TEST_P(FirstPickRefused, OnTheSecondTry) {
  start().keys("b ");
  for (int key : GetParam().keys) {
    screen.key(key);
  }
  run_until_waiting();
  // Nothing judged: the selector starts again on the first other position.
  EXPECT_EQ(screen.find_row("INCORRECT CHOICE"), -1);
  // In the Enter case Right had moved the mark from position 0 to B's position 1, so finding it on
  // 0 shows that the refusal puts it back.
  EXPECT_EQ(mark_position(), 0);
  EXPECT_EQ(screen.char_at(kBracketRow, kMarkCols[1]), '*');
  EXPECT_EQ(answer(1), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    FirstPickRefused,
    ::testing::Values(RefusedCase{"by its letter", {'b'}},
                      RefusedCase{"by Enter on its column",
                                  {scan(keys::kRight), keys::kEnter}}),
    [](const auto& info) {
      // Names follow the position in the table, so the letter case has to stay first. A further
      // case needs a name of its own here, since gtest requires the names in a suite to be
      // different.
      return std::string(info.index == 0 ? "ByLetter" : "ByEnter");
    });

TEST_F(Tries, AFirstPickOfChoiceOneStartsTheMarkOnTheSecond) {
  // Question 2: G best; F first.
  write_scores(score_file("1"));
  // With question 1 already answered in the file, the run opens on question 2. F is its choice 1
  // and takes the star on position 0, so the first free position is 1.
  start().keys("f ");
  run_until_waiting();
  EXPECT_EQ(mark_position(), 1);
  EXPECT_EQ(screen.char_at(kBracketRow, kMarkCols[0]), '*');
}

// Even-numbered questions use F, G, H and J, so a to d must do nothing here: no answer is stored
// and no explanation opens.
TEST_F(Tries, LetterSetOneKeys) {
  write_scores(score_file("1"));
  start().keys("abcd");
  run_until_waiting();
  EXPECT_EQ(answer(2), 0);
  EXPECT_EQ(screen.find_row("CHOICE"), -1);
  EXPECT_EQ(screen.text_at(kBarRow, 1, 24), "  F      G      H      J");

  // The four ignored keys leave the pick open, and the capital G after them counts like a small
  // one. It is choice 2, which is also the best answer of question 2: (2 - 1) % 4 + 1 = 2.
  restart().keys("abcdG");
  run_until_waiting();
  EXPECT_EQ(answer(2), 2);
  EXPECT_NE(screen.find_row(" BEST ANSWER G "), -1);
}

// F5 closes the explanation without ending the wait, so the same key can bring it back and Space
// still goes on to the next question. Closing must also restore the cells under the window.
TEST_F(Tries, F5TwiceClosesAndReopensTheExplanation) {
  start().keys("a").scan(keys::kF5);
  run_until_waiting();
  EXPECT_EQ(screen.find_row(" BEST ANSWER A "), -1);
  // What the window covered is back: question 1 has no line there.
  EXPECT_EQ(screen.text_at(kExplanationRow1, 3, 10), "          ");

  restart().keys("a").scan(keys::kF5).scan(keys::kF5);
  run_until_waiting();
  EXPECT_NE(screen.find_row(" BEST ANSWER A "), -1);
  EXPECT_EQ(screen.attr_at(kExplanationRow1, 4), 10);

  // Space after F5 has closed it goes on.
  restart().keys("a").scan(keys::kF5).keys(" ");
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 2);
  // The program's five windows; 2 is released at each close.
  EXPECT_EQ(live_save_buffers(), 5);
}

// No choice has been made when F8 is pressed, yet the question on screen already counts as shown:
// 1 question, with 0 under both tries.
TEST_F(Tries, F8InThePickIncludesTheCurrentQuestion) {
  start().scan(keys::kF8);
  run_until_waiting();
  EXPECT_TRUE(screen_is(screen, R"(
╔═════════════════ SESSION STATUS ══════════════════╗
║                                  CORRECT          ║
║  TOPIC           QUESTIONS    try 1   try 2       ║
║                                                   ║
║  PROSE FICTION        1         0       0         ║
║  HUMANITIES           0         0       0         ║
║  SOCIAL STUDIES       0         0       0         ║
║  NATURAL SCIENCES     0         0       0         ║
║                                                   ║
║                                                   ║
║               <SPACE BAR> CONTINUE                ║
╚═══════════════════════════════════════════════════╝
)",
                        R"(




 MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
 MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
 MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
 MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM

                  RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR


)",
                        kStatusBox));
}

struct LongCase {
  // Used as the test's name, so it may hold only letters and digits.
  const char* what;
  int lines;
  int exit;  // 0: shown
};

class ExplanationLength : public TutorialTest,
                          public ::testing::WithParamInterface<LongCase> {};

// The last text line is fixed on row 20, so an explanation of n lines starts on row 21 - n. With
// 20 lines the text starts on row 1 and the top frame takes row 0, the last row there is. A 21st
// line would leave no row for the frame, and that is fatal, as is an explanation with no lines.
TEST_P(ExplanationLength, FillsRowsOneTo20OrIsFatal) {
  const LongCase& c = GetParam();
  // This refers into the model itself, so the new lines reach the program only through the
  // write_content() call that follows.
  std::vector<std::string>& block = record(1).explanation[0];
  block.clear();
  for (int i = 1; i <= c.lines; ++i) {
    block.push_back("Reason " + std::to_string(i) + ".");
  }
  write_content();
  start().keys("a");
  if (c.exit == 0) {
    run_until_waiting();
    EXPECT_EQ(screen.text_at(1, 4, 9), "Reason 1.");
    EXPECT_EQ(screen.text_at(20, 4, 10), "Reason 20.");
    EXPECT_NE(screen.row_text(0).find(" BEST ANSWER A "), std::string::npos);
    EXPECT_EQ(screen.attr_at(20, 4), 10);
  } else {
    // A fatal error ends the program before it asks for another key, so run() is used for its exit
    // code instead of waiting for the script to run out.
    EXPECT_EQ(run(), EXIT_FATAL);
    EXPECT_NE(screen.out.find("ERROR : range error"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    ExplanationLength,
    ::testing::Values(LongCase{"Twenty", 20, 0},
                      LongCase{"TwentyOne", 21, EXIT_FATAL},
                      LongCase{"None", 0, EXIT_FATAL}),
    [](const auto& info) { return std::string(info.param.what); });

// Esc ends the program, hence run() and its exit code. The first pick is in the file although the
// question was left in the middle of its second try.
TEST_F(Tries, EscOnTheSecondTryKeepsTheFirstPick) {
  start().keys("b ").key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().answers, "2" + std::string(39, '0'));
  EXPECT_EQ(scores().status, "5");
}

}  // namespace
}  // namespace tutorial_testing
