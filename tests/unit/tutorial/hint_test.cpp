// The hint of Tutorial Mode: F2 in the wait after a wrong first try.
#include <string>

#include "tests/unit/tutorial/tutorial_fixture.h"

namespace tutorial_testing {
namespace {

class Hint : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    dir.write("zebr01.hnt",
              "Fixture hints, passage 1\r\n"
              "#  1\r\n"
              "Reread the second paragraph.\r\n"
              "Weigh what the narrator {admits}.\r\n"
              "#  3\r\n"
              "One line for question 3.\r\n");
  }
  // Window 3 for a two-line hint: frame rows 18 and 21, inside from 19.
  std::string hint_row(int i) const { return screen.text_at(19 + i, 32, 33); }
};

constexpr const char* kKeysWithHint =
    " <SPACE BAR> CONTINUE :  <F5> EXPLANATION :  <F2> HINT";

TEST_F(Hint, TheMissWaitNamesIt) {
  start().keys("b");
  run_until_waiting();
  EXPECT_EQ(screen.text_at(kBracketRow, 1, 54), kKeysWithHint);
}

TEST_F(Hint, F2OpensItWherePlaced) {
  start().keys("b").scan(keys::kF2);
  run_until_waiting();
  EXPECT_NE(screen.row_text(18).find(" HINT "), std::string::npos);
  EXPECT_EQ(screen.char_at(18, 31), 0xd6);  // style 4's top left corner
  EXPECT_EQ(hint_row(0), "Reread the second paragraph.     ");
  // As it stands: the braces are shown, not acted on.
  EXPECT_EQ(hint_row(1), "Weigh what the narrator {admits}.");
  EXPECT_EQ(screen.attr_at(19, 32), 13);
  EXPECT_EQ(screen.attr_at(20, 56), 13);
}

TEST_F(Hint, F2AgainClosesIt) {
  start().keys("b");
  run_until_waiting();
  const std::string row19 = screen.row_text(19), row20 = screen.row_text(20);
  restart().keys("b").scan(keys::kF2).scan(keys::kF2);
  run_until_waiting();
  EXPECT_EQ(screen.row_text(19), row19);
  EXPECT_EQ(screen.row_text(20), row20);
}

TEST_F(Hint, GoingOnClosesIt) {
  start().keys("b").scan(keys::kF2).keys(" ");
  run_until_waiting();
  EXPECT_EQ(screen.find_row(" HINT "), -1);
  EXPECT_EQ(screen.find_row("narrator"), -1);
  EXPECT_EQ(screen.text_at(kBarRow, 1, 24), "  A      B      C      D");
  // The program's five windows: 2 and 3 are released at each close.
  EXPECT_EQ(live_save_buffers(), 5);
}

TEST_F(Hint, F5ClosesItWithTheExplanation) {
  start().keys("b").scan(keys::kF2).scan(keys::kF5);
  run_until_waiting();
  EXPECT_EQ(screen.find_row("Reread the second"), -1);
  EXPECT_EQ(screen.find_row("INCORRECT CHOICE"), -1);
  restart().keys("b").scan(keys::kF2).scan(keys::kF5).scan(keys::kF5);
  run_until_waiting();
  EXPECT_EQ(screen.find_row("Reread the second"), -1);
  EXPECT_NE(screen.find_row(" INCORRECT CHOICE B "), -1);
}

TEST_F(Hint, NotOfferedAfterARightAnswer) {
  start().keys("a").scan(keys::kF2);
  run_until_waiting();
  EXPECT_EQ(screen.find_row(" HINT "), -1);
  EXPECT_EQ(screen.find_row("<F2> HINT"), -1);
}

TEST_F(Hint, AQuestionWithoutABlockHasNone) {
  write_scores(score_file("1"));  // question 2: no block
  start().keys("f");
  run_until_waiting();
  const std::string before = screen.row_text(19);
  EXPECT_EQ(screen.find_row("<F2> HINT"), -1);
  restart().keys("f").scan(keys::kF2);
  run_until_waiting();
  EXPECT_EQ(screen.find_row(" HINT "), -1);
  EXPECT_EQ(screen.row_text(19), before);
}

TEST_F(Hint, NoneWithoutAHintFile) {
  std::remove("zebr01.hnt");
  start().keys("b").scan(keys::kF2);
  run_until_waiting();
  EXPECT_EQ(screen.find_row(" HINT "), -1);
  EXPECT_EQ(screen.text_at(kBracketRow, 1, 41),
            " <SPACE BAR> CONTINUE :  <F5> EXPLANATION");
  EXPECT_EQ(screen.text_at(kBracketRow, 42, 20), std::string(20, ' '));
}

TEST_F(Hint, AOneLineHintSitsOnRow20) {
  write_scores(score_file("12"));  // question 3: C best
  start().keys("a").scan(keys::kF2);
  run_until_waiting();
  EXPECT_NE(screen.row_text(19).find(" HINT "), std::string::npos);
  EXPECT_EQ(screen.text_at(20, 32, 24), "One line for question 3.");
}

}  // namespace
}  // namespace tutorial_testing
