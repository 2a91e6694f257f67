// The hint of Tutorial Mode: offered from a wrong first try until the
// question is done, F2 opening and closing it in the waits and in the
// second try, placed above the question and above every explanation.
#include <string>
#include <vector>

#include "tests/unit/tutorial/tutorial_fixture.h"
#include "tutorial/hint_window.h"

namespace tutorial_testing {
namespace {

// Question 1's longest explanation has 4 lines, so a two-line hint has its
// frame on rows 7 and 10, its lines on rows 8 and 9 from column 32.
constexpr int kTwoLineTop = 7;

class Hint : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    write_hints();
  }
  // Written anew after each write_content, which removes hint files.
  void write_hints() {
    dir.write("zebr01.hnt",
              "Fixture hints, passage 1\r\n"
              "#  1\r\n"
              "Reread the second paragraph.\r\n"
              "Weigh what the narrator {admits}.\r\n"
              "#  3\r\n"
              "One line for question 3.\r\n");
  }
  std::string hint_row(int i) const {
    return screen.text_at(kTwoLineTop + 1 + i, 32, 33);
  }
  bool hint_shown() const { return screen.find_row("Reread the second") >= 0; }
  std::string bracket_row() const { return screen.text_at(kBracketRow, 1, 38); }
};

constexpr const char* kKeysWithHint =
    " <SPACE BAR> CONTINUE :  <F5> EXPLANATION :  <F2> HINT";
constexpr const char* kSecondTryWithHint =
    " [X]    [*]    [ ]    [ ] :  <F2> HINT";

TEST_F(Hint, TheMissWaitNamesIt) {
  start().keys("b");
  run_until_waiting();
  EXPECT_EQ(screen.text_at(kBracketRow, 1, 54), kKeysWithHint);
}

TEST_F(Hint, F2OpensItAboveTheQuestion) {
  start().keys("b").scan(keys::kF2);
  run_until_waiting();
  // In style 4's frame, in magenta, the braces shown as they stand (not
  // acted on); the explanation of the miss still below it.
  EXPECT_TRUE(screen_is(screen, R"(
                        ZEB READING - [Tutorial Mode]
   STUDENT: Ann Lee                                 TOPIC: PROSE FICTION
   ┌───────────────────────────────────────────────────────────────────────┐
   │ Line 2 of fixture passage 1.                                          │
   │ Line 3 of fixture passage 1.                                          │
   │ Line 4 of fixture passage 1.                                          │
   │ Line 5 of fixture passage 1.                                          │
   │ Line 6 of fixture passage ╓────────────────── HINT ───────────────────╖
   │ Line 7 of fixture passage ║Reread the second paragraph.               ║
   └───────────────────────────║Weigh what the narrator {admits}.          ║
   QUESTION:   1               ╙───────────────────────────────────────────╜
   Stem line 1 of question 1?
   Aword word word word word word word word word word word word word word .
   *. Choice 2 of question 1.
   C. Choice 3 of question 1.
   D. Choice 4 of question 1.


   ╔══════════════════════════ INCORRECT CHOICE B ═══════════════════════════╗
   ║Why choice 2 is right or wrong, line 1.                                  ║
   ║Why choice 2 is right or wrong, line 2.                                  ║
   ╚═════════════════════════════════════════════════════════════════════════╝

  <SPACE BAR> CONTINUE :  <F5> EXPLANATION :  <F2> HINT
  <ESC> EXIT :  <F1> HELP :  <F8> STATUS :  PASSAGE| Line <↑> <↓>, Full <Home>
)",
                        R"(

            ccccccc                                       cccccccccccccccccc

    ccccccccccccccccccccccccccccc
    ccccccccccccccccccccccccccccc
    ccccccccccccccccccccccccccccc
    ccccccccccccccccccccccccccccc
    ccccccccccccccccccccccccccc
    ccccccccccccccccccccccccccc MMMMMMMMMMMMMMMMMMMMMMMMMMMM
                                MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
             YYYY
   cccccccccccccccccccccccccc
   cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
   Rcccccccccccccc########ccc
   ccccccccccccccc########ccc
   ccccccccccccccc########ccc



    RRRRRRRRRRRRRRRRYYYYYYYYYYYYYYRRRRRRRRR
    RRRRRRRRRRRRRRRRYYYYYYYYYYYYYYRRRRRRRRR




)"));
}

TEST_F(Hint, F2AgainClosesIt) {
  start().keys("b");
  run_until_waiting();
  const std::string row8 = screen.row_text(8), row9 = screen.row_text(9);
  restart().keys("b").scan(keys::kF2).scan(keys::kF2);
  run_until_waiting();
  EXPECT_EQ(screen.row_text(8), row8);
  EXPECT_EQ(screen.row_text(9), row9);
}

TEST_F(Hint, StaysOpenThroughTheSecondTryUntilTheQuestionIsDone) {
  // Opened in the wait, on into the second try: open, and F2 named there.
  start().keys("b").scan(keys::kF2).keys(" ");
  run_until_waiting();
  EXPECT_TRUE(hint_shown());
  EXPECT_EQ(bracket_row(), kSecondTryWithHint);
  EXPECT_EQ(screen.find_row("INCORRECT CHOICE"), -1);
  // A wrong second pick and its explanation: still open, F2 still named.
  restart().keys("b").scan(keys::kF2).keys(" c");
  run_until_waiting();
  EXPECT_TRUE(hint_shown());
  EXPECT_NE(screen.find_row(" INCORRECT CHOICE C "), -1);
  EXPECT_EQ(screen.text_at(kBracketRow, 1, 54), kKeysWithHint);
  // The best answer after it: still open.
  restart().keys("b").scan(keys::kF2).keys(" c ");
  run_until_waiting();
  EXPECT_TRUE(hint_shown());
  EXPECT_NE(screen.find_row(" BEST ANSWER A "), -1);
  // The question done: closed, and nothing of it on the next one.
  restart().keys("b").scan(keys::kF2).keys(" c  ");
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 2);
  EXPECT_FALSE(hint_shown());
  EXPECT_EQ(screen.find_row(" HINT "), -1);
  EXPECT_EQ(screen.text_at(kBracketRow, 1, 38),
            " [X]    [ ]    [ ]    [ ] :           ");
  // The program's five windows: 2 and 3 are released at each close.
  EXPECT_EQ(live_save_buffers(), 5);
}

TEST_F(Hint, F2OpensAndClosesItInTheSecondTry) {
  start().keys("b ");
  run_until_waiting();
  const std::string row8 = screen.row_text(8), row9 = screen.row_text(9);
  EXPECT_EQ(bracket_row(), kSecondTryWithHint);
  restart().keys("b ").scan(keys::kF2);
  run_until_waiting();
  EXPECT_TRUE(hint_shown());
  EXPECT_EQ(mark_position(), 0);  // the mark stays where it was
  restart().keys("b ").scan(keys::kF2).scan(keys::kF2);
  run_until_waiting();
  EXPECT_EQ(screen.row_text(8), row8);
  EXPECT_EQ(screen.row_text(9), row9);
  // And it still picks: the right answer now.
  restart().keys("b ").scan(keys::kF2).keys("a");
  run_until_waiting();
  EXPECT_TRUE(hint_shown());
  EXPECT_NE(screen.find_row(" BEST ANSWER A "), -1);
}

TEST_F(Hint, F5TogglesOnlyTheExplanation) {
  start().keys("b").scan(keys::kF2).scan(keys::kF5);
  run_until_waiting();
  EXPECT_TRUE(hint_shown());
  EXPECT_EQ(screen.find_row("INCORRECT CHOICE"), -1);
  restart().keys("b").scan(keys::kF2).scan(keys::kF5).scan(keys::kF5);
  run_until_waiting();
  EXPECT_TRUE(hint_shown());
  EXPECT_NE(screen.find_row(" INCORRECT CHOICE B "), -1);
}

TEST_F(Hint, ThePassageScrollsUnderIt) {
  // The strip's row 6 lies outside the hint's columns.
  start().keys("b").scan(keys::kF2);
  run_until_waiting();
  const std::string before = screen.text_at(3, 4, 27);
  for (int scroll_in_try : {0, 1}) {
    restart().keys("b").scan(keys::kF2);
    if (scroll_in_try == 1) {
      screen.keys(" ");
    }
    screen.scan(keys::kUp);
    run_until_waiting();
    EXPECT_TRUE(hint_shown()) << scroll_in_try;
    EXPECT_EQ(hint_row(1), "Weigh what the narrator {admits}.")
        << scroll_in_try;
    EXPECT_NE(screen.text_at(3, 4, 27), before) << scroll_in_try;
  }
  // Down brings the strip back, the hint still whole.
  restart().keys("b").scan(keys::kF2).scan(keys::kUp).scan(keys::kDown);
  run_until_waiting();
  EXPECT_EQ(screen.text_at(3, 4, 27), before);
  EXPECT_EQ(hint_row(0), "Reread the second paragraph.     ");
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
  const std::string before = screen.row_text(8);
  EXPECT_EQ(screen.find_row("<F2> HINT"), -1);
  restart().keys("f").scan(keys::kF2).keys(" ");
  run_until_waiting();
  EXPECT_EQ(screen.find_row(" HINT "), -1);
  EXPECT_EQ(screen.find_row("<F2> HINT"), -1);
  EXPECT_EQ(screen.row_text(8), before);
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

TEST_F(Hint, AOneLineHintSitsOnRow9) {
  write_scores(score_file("12"));  // question 3: C best
  start().keys("a").scan(keys::kF2);
  run_until_waiting();
  EXPECT_NE(screen.row_text(8).find(" HINT "), std::string::npos);
  EXPECT_EQ(screen.text_at(9, 32, 24), "One line for question 3.");
}

// A long explanation lifts the hint above it; one that leaves no room
// takes the hint away.
TEST_F(Hint, ALongExplanationLiftsItOrLeavesNone) {
  // Choice D's explanation of 12 lines has its window's top frame on row 8:
  // the two-line hint's bottom frame is on row 7, its top on row 4.
  record(1).explanation[3] = std::vector<std::string>(12, "Long.");
  write_content();
  write_hints();
  start().keys("b").scan(keys::kF2);
  run_until_waiting();
  EXPECT_NE(screen.row_text(4).find(" HINT "), std::string::npos);
  EXPECT_EQ(screen.char_at(7, 31), 0xd3);
  // One of 15 lines leaves no room for two hint lines.
  record(1).explanation[3] = std::vector<std::string>(15, "Long.");
  write_content();
  write_hints();
  restart().keys("b").scan(keys::kF2);
  run_until_waiting();
  EXPECT_EQ(screen.find_row(" HINT "), -1);
  EXPECT_EQ(screen.find_row("<F2> HINT"), -1);
}

// The largest question text (11 lines) and, for each hint length, the
// longest explanation that leaves it room (hint and explanation lines at
// most 16): opening the hint changes no cell of the question window, the
// choice bar, the bracket line or the explanation window.
struct Sizes {
  int hint_lines;
  int explanation_lines;
};

class HintPlacement : public Hint,
                      public ::testing::WithParamInterface<Sizes> {};

TEST_P(HintPlacement, CoversNeitherQuestionNorExplanation) {
  const Sizes sz = GetParam();
  content_fixture::Record& r = record(1);
  r.text.clear();
  for (int i = 0; i < 7; ++i) {
    r.text.push_back("Stem line " + std::to_string(i + 1) + " " +
                     content_fixture::line_of(60));
  }
  for (int c = 0; c < 4; ++c) {
    r.text.push_back(std::string(1, "ABCD"[c]) + ". " +
                     content_fixture::line_of(70));
    r.rows[c] = 7 + c;
    r.explanation[c] = std::vector<std::string>(
        c == 1 ? sz.explanation_lines : 1, content_fixture::line_of(72));
  }
  write_content();
  std::string hints = "Hints\r\n#  1\r\n";
  for (int i = 0; i < sz.hint_lines; ++i) {
    hints += content_fixture::line_of(42) + "\r\n";
  }
  dir.write("zebr01.hnt", hints);

  // The miss on B opens the longest explanation; then the hint.
  start().keys("b");
  run_until_waiting();
  std::vector<int> before;
  auto protected_cells = [&](const auto& each) {
    for (int row = 11; row <= 21; ++row) {  // window 1's inside
      for (int col = 3; col <= 75; ++col) {
        each(row, col);
      }
    }
    for (int row = 22; row <= 23; ++row) {  // choice bar, bracket line
      for (int col = 1; col <= 79; ++col) {
        each(row, col);
      }
    }
    const WINDOW& e = windows[win::kExplanation];
    for (int row = e.top_row; row <= e.bottom_row; ++row) {
      for (int col = e.left_col; col <= e.right_col; ++col) {
        each(row, col);
      }
    }
  };
  ASSERT_EQ(windows[win::kExplanation].top_row, 20 - sz.explanation_lines);
  protected_cells([&](int row, int col) {
    before.push_back(screen.char_at(row, col) * 256 + screen.attr_at(row, col));
  });
  restart().keys("b").scan(keys::kF2);
  run_until_waiting();
  ASSERT_EQ(screen.find_row(" HINT "), windows[win::kHint].top_row)
      << "the hint is open";
  EXPECT_GE(windows[win::kHint].top_row, 2);
  size_t i = 0;
  int changed = 0;
  protected_cells([&](int row, int col) {
    if (screen.char_at(row, col) * 256 + screen.attr_at(row, col) !=
        before[i++]) {
      ++changed;
    }
  });
  EXPECT_EQ(changed, 0);
}

INSTANTIATE_TEST_SUITE_P(Table,
                         HintPlacement,
                         ::testing::Values(Sizes{6, 1},
                                           Sizes{3, 4},
                                           Sizes{6, 10},
                                           Sizes{6, 9},
                                           Sizes{5, 11},
                                           Sizes{4, 12},
                                           Sizes{3, 13},
                                           Sizes{2, 14},
                                           Sizes{1, 15}),
                         [](const auto& info) {
                           return std::to_string(info.param.hint_lines) +
                                  "_lines_over_" +
                                  std::to_string(info.param.explanation_lines);
                         });

// The rule the content checker keeps: every hint of 1 to 6 lines has a
// place beside explanations of up to 16 lines with it, and none beyond.
TEST(HintPlace, FitsExactlyWhereHintAndExplanationTakeAtMost16Lines) {
  for (int h = 1; h <= kHintMaxLines; ++h) {
    for (int c = 1; c <= 20; ++c) {
      tutorial::HintPlace place{};
      bool fits = tutorial::hint_place(h, c, place);
      EXPECT_EQ(fits, h + c <= 16) << h << " " << c;
      if (fits) {
        EXPECT_EQ(place.bottom - place.top - 1, h);
        EXPECT_LE(place.bottom, 10);      // above the question text
        EXPECT_LT(place.bottom, 20 - c);  // above the explanation
        EXPECT_GE(place.top, 2);          // below the student line
      }
    }
  }
}

}  // namespace
}  // namespace tutorial_testing
