// The pages beside the score screen: the score by skill from a skill file
// with known tags, the pacing from a time file with known seconds, the keys
// that open and close them, and the reason shown for a skill file that
// cannot be used. Every figure below is worked by hand from the fixtures in
// tests/support/skill_files.h.
#include <string>
#include <vector>

#include "formats/skill_file.h"
#include "formats/time_file.h"
#include "tests/support/golden_screen.h"
#include "tests/support/skill_files.h"
#include "tests/unit/score/zeb_rs_fixture.h"

namespace score_test {
namespace {

using testing_support::kFixtureRight;
using testing_support::screen_is;

// A page's inner row r is screen row r + 1, from screen column 1.
constexpr int kPageTop = 1;
// Column 0 holds the window's left border.
constexpr int kPageLeft = 1;

// Answers with status 4 and the seconds left given.
std::string score_with(const std::string& answers, int seconds) {
  // The other values are those of score_file in zeb_rs_fixture.h, which fixes the seconds left at
  // 754. The pacing page words the heading of its last section by these seconds, so its tests need
  // to choose them.
  return testing_support::score_file_text(
      {answers, seconds, 4, 99, "Ann Lee", false});
}

// Adds the skill file and the time file to the base fixture's set. A test that wants one of them
// missing or broken removes or overwrites it after SetUp.
class SidePages : public ZebRs {
 protected:
  // The base SetUp must run first: it writes a score file with every answer right, which the next
  // line replaces with the mixed answers. In the other order the full marks would win and the
  // skill figures would not fit.
  void SetUp() override {
    ZebRs::SetUp();
    write_answers(answers_right_at(kFixtureRight));
    dir.write(kSkillFileName, testing_support::skill_file_text());
    dir.write(kTimeFileName, testing_support::time_file_text(
                                 testing_support::fixture_seconds()));
  }
  // Rows count from the first line inside the border, so page row 14 is screen row 15.
  std::string page_row(int row, size_t length) const {
    return screen.text_at(kPageTop + row, kPageLeft, static_cast<int>(length));
  }
  // Each expected row as it stands on the page from its first column.
  void expect_rows(const std::vector<std::pair<int, std::string>>& rows) {
    // Each row is compared only for the length of its expected text, so whatever follows on that
    // row goes unchecked. EXPECT lets the remaining rows be checked after a mismatch.
    for (const auto& [row, text] : rows) {
      EXPECT_EQ(page_row(row, text.size()), text) << "page row " << row;
    }
  }
  static int f3() { return platform::scan_key(keys::kF3); }
  static int f4() { return platform::scan_key(keys::kF4); }
};

// Row 23 is the last line above the bottom border. A change to this line also changes the length
// of 52 given here and the full picture in score_screen_test.cpp.
TEST_F(SidePages, TheKeyLineNamesThePagesBesideTheDesignedKeys) {
  past_intro();
  run_until_waiting();
  EXPECT_EQ(screen.text_at(23, 1, 52),
            "<ESC> EXIT :  <F9> PRINT  <F3> SKILLS :  <F4> PACING");
}

TEST_F(SidePages, SkillPageFromKnownTags) {
  past_intro().key(f3());
  run_until_waiting();
  // argument 1 of 4 and vocabulary 2 of 6 have the lowest shares;
  // point-of-view, 0 of 1, has too few questions to single out.
  EXPECT_TRUE(screen_is(screen, R"(
┌────────────────────────────── SCORE BY SKILL ───────────────────────────────┐
│  SKILL                             QUESTIONS  CORRECT  PERCENT              │
│  Key ideas and details                    20       16     80.0  ████████░░  │
│     detail                                 8        8    100.0  ██████████  │
│     inference                              6        3     50.0  █████░░░░░  │
│     main-idea                              6        5     83.3  ████████░░  │
│  Craft and structure                      13        8     61.5  ██████░░░░  │
│     vocabulary                             6        2     33.3  ███░░░░░░░  │
│     point-of-view                          1        0      0.0  ░░░░░░░░░░  │
│     tone                                   6        6    100.0  ██████████  │
│  Integration of knowledge and ideas        7        4     57.1  ██████░░░░  │
│     argument                               4        1     25.0  ███░░░░░░░  │
│     synthesis                              3        3    100.0  ██████████  │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│  PRACTISE NEXT                                                              │
│  1. argument: 1 of 4 right; missed 34, 35, 36                               │
│  2. vocabulary: 2 of 6 right; missed 21, 22, 23, 24                         │
│  Review the missed questions in Explanation Mode (menu option C, F5).       │
│<F3> or <ESC> BACK :  <F4> PACING                                            │
└─────────────────────────────────────────────────────────────────────────────┘
)",
                        R"(

 ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc






 ccccccccccccccc
 cccccccccccccccccccccccccccccccccccccccccccccc
 cccccccccccccccccccccccccccccccccccccccccccccccccccc
 cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc


)"));
}

// With every answer right, one sentence takes the place of the list. Page row 19 is screen row 20,
// where the first skill to practise stands otherwise. The limit of two questions is the one that
// keeps point-of-view, with its single question, off the list in the test above.
TEST_F(SidePages, NothingMissedLeavesNothingToPractise) {
  write_answers(kKey);
  past_intro().key(f3());
  run_until_waiting();
  expect_rows({{19,
                "  No skill with two or more questions has a question "
                "missed."}});
}

// A dash marks the missing file because an empty string would mean a file that exists with nothing
// in it. reason is the bare wording; the test adds the indent and the full stop around it.
struct BadSkillCase {
  const char* what;
  std::string bytes;  // "-": no file
  const char* reason;
  friend void PrintTo(const BadSkillCase& c, std::ostream* out) {
    *out << c.what;
  }
};

class BadSkillPage : public SidePages,
                     public ::testing::WithParamInterface<BadSkillCase> {};

// A skill file that cannot be used must cost only this page: the reason is shown, and the score
// screen can still be reached and left.
TEST_P(BadSkillPage, TellsWhyAndTheProgramGoesOn) {
  if (GetParam().bytes == "-") {
    // The file is removed by its bare name, so this relies on the test's own folder being the
    // current one.
    std::remove(kSkillFileName);
  } else {
    dir.write(kSkillFileName, GetParam().bytes);
  }
  // Esc closes the page, and a second Esc leaves the program as usual.
  past_intro().key(f3());
  run_until_waiting();
  expect_rows({{1,
                "  No score by skill: the skill file zr_skill.dat cannot "
                "be used, as it"},
               {2, std::string("  ") + GetParam().reason + "."}});
  // A second run from the start, now with the keys that close the page and leave. If the page kept
  // both Escs to itself, the script would run out and no normal exit would be returned.
  past_intro().key(f3()).key(keys::kEsc).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
}

std::string skill_file_with_line(int index, const std::string& line) {
  std::vector<std::string> lines = testing_support::fixture_skill_lines();
  lines[index] = line;
  return testing_support::skill_file_text(lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    BadSkillPage,
    ::testing::Values(BadSkillCase{"missing", "-", "cannot be opened"},
                      BadSkillCase{"question out of order",
                                   skill_file_with_line(4, " 6 1 cause"),
                                   "line 6: question number out of order"},
                      BadSkillCase{"unknown tag",
                                   skill_file_with_line(0, " 1 1 gist"),
                                   "line 2: unknown tag word"}));

// The even pace is a quarter of 35:00, or 8:45, and the difference is the time used less that
// pace: 12:20 gives +3:35 and 5:00 gives -3:45. The last row sums the four passages to 29:15,
// which is 5:45 under 35:00. Reached questions are the 20 answered first plus 21, 22, 25 and 31,
// so 24, and 16 remain.
TEST_F(SidePages, PacingPageFromKnownSeconds) {
  // 20 answered, 21 skipped, 22 and 25 on the screen without an answer,
  // 31 answered; the time ran out.
  std::string answers = std::string(20, '1') + "9" + std::string(9, '0') + "1" +
                        std::string(9, '0');
  // Written directly, since write_answers cannot set the seconds left. Zero seconds is what brings
  // up the heading WHEN THE TIME RAN OUT.
  dir.write(kScoreFileName, score_with(answers, 0));
  past_intro().key(f4());
  run_until_waiting();
  // Nine questions took 60 s: the lowest number comes first.
  EXPECT_TRUE(screen_is(screen, R"(
┌────────────────────────────────── PACING ───────────────────────────────────┐
│  PASSAGE                         USED  EVEN PACE   DIFFERENCE               │
│  1 Prose Fiction                12:20       8:45        +3:35               │
│  2 Humanities                    5:00       8:45        -3:45               │
│  3 Social Studies                7:55       8:45        -0:50               │
│  4 Natural Sciences              4:00       8:45        -4:45               │
│    All four                     29:15      35:00        -5:45               │
│                                                                             │
│  THE QUESTIONS THAT TOOK LONGEST                                            │
│  Question 21   passage 3      4:10                                          │
│  Question 31   passage 4      4:00                                          │
│  Question  3   passage 1      3:20                                          │
│  Question 22   passage 3      3:00                                          │
│  Question  1   passage 1      1:00                                          │
│                                                                             │
│  WHEN THE TIME RAN OUT                                                      │
│  Questions reached              24   the furthest: 31                       │
│    answered                     21                                          │
│    skipped                       1                                          │
│    viewed but not answered       2                                          │
│  Questions not reached          16                                          │
│                                                                             │
│                                                                             │
│<F4> or <ESC> BACK :  <F3> SKILLS                                            │
└─────────────────────────────────────────────────────────────────────────────┘
)",
                        R"(

 cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc

 ccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccc

 ccccccccccccccccccccccc
 cccccccccccccccccccccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccc
 ccccccccccccccccccccccccccccccccccc




)"));
}

// The heading depends on the answers and the seconds left. With 300 seconds remaining, 40 answers
// mean the test ended, while 12 mean it was left unfinished.
TEST_F(SidePages, PacingStandingFollowsHowTheTestStopped) {
  dir.write(kScoreFileName, score_with(std::string(40, '2'), 300));
  past_intro().key(f4());
  run_until_waiting();
  expect_rows({{14, "  WHEN THE TEST ENDED"}});

  // Only the score file changes; the time file from SetUp stays. The 12 answered questions and the
  // 12 that have times but no answer make the 24 reached, and the furthest is 31 because of its
  // time, not an answer.
  dir.write(kScoreFileName, score_with(std::string(12, '2'), 300));
  past_intro().key(f4());
  run_until_waiting();
  // Questions 13 to 22, 25 and 31 have times but no answer.
  expect_rows({{14, "  WHERE THE TEST WAS LEFT (NOT FINISHED)"},
               {15, "  Questions reached              24   the furthest: 31"},
               {18, "    viewed but not answered      12"}});
}

// Without a time file the answers alone tell what was reached: the same 12 answers that gave 24
// reached questions above now give 12, and the furthest is 12. The message replaces the times at
// the top, but the standing keeps its usual rows.
TEST_F(SidePages, NoTimesSaySoAndStillTellTheStanding) {
  std::remove(kTimeFileName);
  // 2100 seconds is the full 35:00, so no time has been used.
  dir.write(kScoreFileName, score_with(std::string(12, '2'), 2100));
  past_intro().key(f4());
  run_until_waiting();
  expect_rows({{1,
                "  No time per question was recorded for this attempt: "
                "Test Mode"},
               {2, "  records it, Tutorial Mode does not."},
               {15, "  Questions reached              12   the furthest: 12"}});
}

// A page covers the whole score screen, so closing it must bring back every row. The comparison is
// with text taken from a run in which no page was opened; colours are not compared.
TEST_F(SidePages, TheSameKeyOrEscClosesAndTheScoreScreenIsAsItWas) {
  past_intro();
  run_until_waiting();
  const std::string score_screen = screen_text();
  // A braced list in a range-based for needs entries of one type, so Esc is written as an int
  // beside f3().
  for (int close : {f3(), int{keys::kEsc}}) {
    // Each turn starts the program afresh, so the script has to pass the introduction again before
    // it opens and closes the page.
    past_intro().key(f3()).key(close);
    run_until_waiting();
    EXPECT_EQ(screen_text(), score_screen);
  }
  // The same check for the pacing page, with F4 in the place of F3.
  for (int close : {f4(), int{keys::kEsc}}) {
    past_intro().key(f4()).key(close);
    run_until_waiting();
    EXPECT_EQ(screen_text(), score_screen);
  }
  // From one page the other's key goes straight to it; its own key closes.
  past_intro().key(f3()).key(f4());
  run_until_waiting();
  // The title in the top border tells which page is open. It is centred, so the column and the
  // length differ from those of the skill page's title further down.
  EXPECT_EQ(screen.text_at(0, 35, 8), " PACING ");
  // The second F4 closes the pacing page and leads to the score screen, not back to the skill page
  // it was opened from. Pages replace each other and do not pile up.
  past_intro().key(f3()).key(f4()).key(f4());
  run_until_waiting();
  EXPECT_EQ(screen_text(), score_screen);
  // Other keys leave the page open.
  past_intro().key(f3()).keys(" a\r").key(platform::scan_key(keys::kF9));
  // Space, a letter, Enter and F9 were sent. Space leads on from the introduction and F9 prints
  // from the score screen, yet here neither closes the page.
  run_until_waiting();
  EXPECT_EQ(screen.text_at(0, 31, 16), " SCORE BY SKILL ");
}

}  // namespace
}  // namespace score_test
