// The score screen: start-up, the introduction, the totals, the table by
// topic and the keys that act on it.
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/golden_screen.h"
#include "tests/unit/score/case_name.h"
#include "tests/unit/score/zeb_rs_fixture.h"

namespace score_test {
namespace {

using testing_support::rows;
using testing_support::screen_is;

// Screen rows and columns of window 0's inner cells: one more than inside.
constexpr int kTotalsCol = 12;

// 1 for every question answered right: 7 of topic 1, all of topic 2, none of
// topic 3 and the first of topic 4.
const std::string kMixedRight =
    "1111111000"
    "1111111111"
    "0000000000"
    "1000000000";

// past_intro queues a Space for the introduction, and run_until_waiting runs the program until the
// script is used up, so the score screen is checked as it waits for its next key. The first block
// is the text and the second marks the colours column by column: its blank line is row 0, and its
// seven letters stand under Ann Lee, at columns 12 to 18 of row 1.
TEST_F(ZebRs, ShowsTheTitleAndTheStudent) {
  past_intro();
  run_until_waiting();
  EXPECT_TRUE(screen_is(screen, R"(
┌───────────────────── ZEB READING - [Score & Analysis] ──────────────────────┐
│ STUDENT:  Ann Lee                                                           │
)",
                        R"(

            ccccccc
)",
                        rows(0, 1)));
}

// Braces and the at sign in a name must reach the screen as plain characters instead of being
// acted on or dropped.
TEST_F(ZebRs, NameIsShownAsTypedWithItsMarks) {
  write_answers(kKey, "Kim {at} @Home");
  past_intro();
  run_until_waiting();
  EXPECT_EQ(screen.text_at(1, 12, 14), "Kim {at} @Home");
  // The name starts at column 12 and is 14 characters long, so column 25 holds its last letter.
  // Colour 3 there shows that the marks inside the name did not end its colour early.
  EXPECT_EQ(screen.attr_at(1, 25), 3);
  EXPECT_EQ(mark_state, 0);
}

// The figures are kept as text with their padding, since the same strings are looked for on the
// screen and in the print job. A count below ten therefore needs its leading space.
struct TotalsCase {
  const char* what;
  std::string answers;
  const char* correct;    // as on the screen, "%2d"
  const char* incorrect;  // "%2d"
  const char* percent;    // "%4.1f"
  // GoogleTest finds this friend by argument lookup and prints the short name in place of the
  // struct's raw bytes when it reports a case.
  friend void PrintTo(const TotalsCase& c, std::ostream* out) {
    *out << c.what;
  }
};

class Totals : public ZebRs,
               public ::testing::WithParamInterface<TotalsCase> {};

// Each case replaces the full-marks score file that SetUp wrote, then queues Space and F9. One run
// thus draws the totals and prints them, and both are compared with the case's figures.
TEST_P(Totals, AreShownAndPrinted) {
  const TotalsCase& c = GetParam();
  write_answers(c.answers);
  past_intro().key(f9());
  run_until_waiting();
  const std::string percent = c.percent;
  // The label, the equals sign and their spacing fill 24 columns and the count takes two more,
  // which gives the length of 26. The total stays 40 in each case, even when the file holds no
  // answers.
  EXPECT_EQ(screen.text_at(3, kTotalsCol, 26), "Total Questions     =   40")
      << c.what;
  EXPECT_EQ(screen.text_at(4, kTotalsCol, 26),
            std::string("Questions Correct   =   ") + c.correct)
      << c.what;
  EXPECT_EQ(screen.text_at(5, kTotalsCol, 26),
            std::string("Questions Incorrect =   ") + c.incorrect)
      << c.what;
  // "%4.1f" is a minimum width: 100.0 takes five columns.
  EXPECT_EQ(screen.text_at(6, kTotalsCol, 29),
            "Percent Correct     =   " + percent +
                std::string(5 - percent.size(), ' '))
      << c.what;
  // The label at column 12 has colour 7; the value starts 24 columns further on, at column 36, in
  // colour 3. That colour holds even where the value's first character is a padding space.
  EXPECT_EQ(screen.attr_at(4, kTotalsCol), 7) << c.what;
  EXPECT_EQ(screen.attr_at(4, 36), 3) << c.what;
  // ASSERT stops the test here when there is no job, because the next line reads jobs[0]. An F9
  // that printed twice would fail as well.
  ASSERT_EQ(screen.jobs.size(), 1u) << c.what;
  const std::string& paper = screen.jobs[0].bytes;
  // One search string covers three printed lines, so they must follow each other in this order
  // with nothing between them. The newlines at both ends tie the match to whole lines.
  EXPECT_NE(paper.find(std::string("\n   Questions Correct    = ") + c.correct +
                       "\n   Questions Incorrect  = " + c.incorrect +
                       "\n   Percent Correct      = " + c.percent + "\n"),
            std::string::npos)
      << c.what << "\n"
      << paper;
}

// Marks the last questions, as many as wrong says, with 0 and those before them with 1: all_but(3)
// is 37 ones and three zeros. These are not answer codes yet; answers_right_at turns them into
// codes with the help of the key. wrong must lie between 0 and 40, as a negative length would
// become a huge size and the string would throw.
std::string all_but(int wrong) {
  return std::string(40 - wrong, '1') + std::string(wrong, '0');
}

// Percentages are of all 40 questions: 37 right gives 92.5 and one gives 2.5. Skipped questions
// (code 9), unanswered ones (code 0) and answers absent from the file count as incorrect, so the
// two counts add up to 40 in every case.
INSTANTIATE_TEST_SUITE_P(
    Table,
    Totals,
    ::testing::Values(
        TotalsCase{"all correct", kKey, "40", " 0", "100.0"},
        TotalsCase{"none correct", answers_right_at(all_but(40)), " 0", "40",
                   " 0.0"},
        TotalsCase{"37 correct", answers_right_at(all_but(3)), "37", " 3",
                   "92.5"},
        TotalsCase{"one correct", answers_right_at(all_but(39)), " 1", "39",
                   " 2.5"},
        TotalsCase{"all skipped", std::string(40, '9'), " 0", "40", " 0.0"},
        TotalsCase{"all unanswered", std::string(40, '0'), " 0", "40", " 0.0"},
        TotalsCase{"answers missing from the file", "", " 0", "40", " 0.0"},
        TotalsCase{"18 correct", answers_right_at(kMixedRight), "18", "22",
                   "45.0"}),
    score_test::CaseName());

// The mixed answers give each topic a different result, 7, 10, 0 and 1 of 10, which add up to the
// 18 in the totals. Table rows are coloured right across, blanks included, while the totals colour
// only the figure.
TEST_F(ZebRs, TopicTableShowsCountsAndPercentages) {
  write_answers(answers_right_at(kMixedRight));
  past_intro();
  run_until_waiting();
  // The values in cyan: the name, the totals and the table's rows.
  EXPECT_TRUE(screen_is(screen, R"(
┌───────────────────── ZEB READING - [Score & Analysis] ──────────────────────┐
│ STUDENT:  Ann Lee                                                           │
│                                                                             │
│           Total Questions     =   40                                        │
│           Questions Correct   =   18                                        │
│           Questions Incorrect =   22                                        │
│           Percent Correct     =   45.0                                      │
│                                                                             │
│     TOPIC                        QUESTIONS   CORRECT   PERCENT              │
│  Prose Fiction                       10         7       70.0                │
│  Humanities                          10        10      100.0                │
│  Social Studies                      10         0        0.0                │
│  Natural Sciences                    10         1       10.0                │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│                                                                             │
│<ESC> EXIT :  <F9> PRINT  <F3> SKILLS :  <F4> PACING                         │
└─────────────────────────────────────────────────────────────────────────────┘
)",
                        R"(

            ccccccc

                                    cc
                                    cc
                                    cc
                                    cccc


 cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
 cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc












)"));
}

// Topic sizes come from the analysis file and need not be ten. Here 5 of 12 gives 41.7, and the
// five join the 28 right answers of the other topics for 33 in the totals.
TEST_F(ZebRs, TopicOfTwelveQuestionsShowsTwelve) {
  write_topics(std::string(12, '1') + std::string(8, '2') +
               std::string(10, '3') + std::string(10, '4'));
  // Five of the twelve right, every other question right.
  write_answers(answers_right_at("111110000000" + std::string(28, '1')));
  past_intro();
  run_until_waiting();
  EXPECT_EQ(
      screen.text_at(9, 1, 66),
      "  Prose Fiction                       12         5       41.7     ");
  EXPECT_EQ(
      screen.text_at(10, 1, 66),
      "  Humanities                           8         8      100.0     ");
  EXPECT_EQ(screen.text_at(4, kTotalsCol, 26), "Questions Correct   =   33");
}

// Topic numbers the table does not report: the questions still count in the
// totals, a topic left without questions shows 0.0.
TEST_F(ZebRs, TopicsOutsideTheTableCountInNoTopic) {
  // The last ten questions carry the codes 0 and 5 to 9, so topic 4 has none and its percentage
  // must not come from a division by zero. SetUp's answers, all right, stay in place: the totals
  // show 40 while the table's rows hold 30.
  write_topics(std::string(10, '1') + std::string(10, '2') +
               std::string(10, '3') + "0567895609");
  past_intro();
  run_until_waiting();
  EXPECT_EQ(screen.text_at(4, kTotalsCol, 26), "Questions Correct   =   40");
  EXPECT_EQ(
      screen.text_at(11, 1, 66),
      "  Social Studies                      10        10      100.0     ");
  EXPECT_EQ(
      screen.text_at(12, 1, 66),
      "  Natural Sciences                     0         0        0.0     ");
}

TEST_F(ZebRs, EscEndsTheProgramAndWritesNothing) {
  // Read before the run, so that the comparison afterwards covers the whole content of the score
  // file.
  const std::string before = dir.read(kScoreFileName);
  past_intro().key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kScoreFileName), before);
  EXPECT_TRUE(screen.jobs.empty());
}

struct IgnoredKey {
  const char* what;
  int key;
  friend void PrintTo(const IgnoredKey& c, std::ostream* out) {
    *out << c.what;
  }
};

class IgnoredKeys : public ZebRs,
                    public ::testing::WithParamInterface<IgnoredKey> {};

// score::run starts from the introduction at each call, so each of the three scripts begins with
// its own Space. The first run gives the screen to compare with; the second adds the key and must
// leave the same text and no print job.
TEST_P(IgnoredKeys, DoNothingOnTheScoreScreen) {
  past_intro();
  run_until_waiting();
  const std::string before = screen_text();
  past_intro().key(GetParam().key);
  run_until_waiting();
  EXPECT_EQ(screen_text(), before) << GetParam().what;
  EXPECT_TRUE(screen.jobs.empty()) << GetParam().what;
  // The loop still reads keys: F9 after it prints, Esc after that ends.
  past_intro().key(GetParam().key).key(f9()).key(keys::kEsc);
  // The earlier runs printed nothing, so the single job comes from this script's F9; a key that
  // printed as well would make it two.
  EXPECT_EQ(run(), EXIT_NORMAL) << GetParam().what;
  EXPECT_EQ(screen.jobs.size(), 1u) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    IgnoredKeys,
    ::testing::Values(IgnoredKey{"Space", keys::kSpace},
                      IgnoredKey{"Enter", keys::kEnter},
                      IgnoredKey{"letter p", 'p'},
                      IgnoredKey{"letter Q", 'Q'},
                      IgnoredKey{"Backspace", keys::kBackspace},
                      IgnoredKey{"F1", platform::scan_key(keys::kF1)},
                      IgnoredKey{"F8", platform::scan_key(keys::kF8)},
                      IgnoredKey{"Down", platform::scan_key(keys::kDown)}),
    score_test::CaseName());

// first_row is compared with exactly 21 columns, so shorter titles are padded with spaces:
// INTRODUCTION PAGE has 17 characters and gets four.
struct IntroCase {
  const char* what;
  std::vector<int> keys;
  const char* first_row;  // what window 4's first inner row shows
  friend void PrintTo(const IntroCase& c, std::ostream* out) { *out << c.what; }
};

class Introduction : public ZebRs,
                     public ::testing::WithParamInterface<IntroCase> {};

// past_intro is not used, as the Space it queues is one of the keys under test. run_until_waiting
// also checks that none of these keys ended the program, since it expects the script to run out.
TEST_P(Introduction, OnlySpaceOnPageZeroLeadsOn) {
  for (int key : GetParam().keys) {
    screen.key(key);
  }
  run_until_waiting();
  EXPECT_EQ(screen.text_at(2, 2, 21), GetParam().first_row) << GetParam().what;
  // The score screen is not drawn yet.
  EXPECT_EQ(screen.find_row("Total Questions"), -1) << GetParam().what;
}

// The table below stands outside the fixture and cannot call its protected f9().
const int kF9 = platform::scan_key(keys::kF9);

// Space has two meanings: on page 1 it goes back to page 0, and on page 0 it leads to the score.
// Each script here therefore stops before a Space on page 0. Esc ends nothing on either page,
// unlike on the score screen.
INSTANTIATE_TEST_SUITE_P(
    Table,
    Introduction,
    ::testing::Values(
        IntroCase{"at start", {}, "INTRODUCTION PAGE    "},
        IntroCase{"F9 shows page 1", {kF9}, "KEYS PAGE            "},
        IntroCase{"Esc on page 1 does not leave it",
                  {kF9, keys::kEsc, 'x'},
                  "KEYS PAGE            "},
        IntroCase{"Space goes back to page 0",
                  {kF9, keys::kSpace},
                  "INTRODUCTION PAGE    "},
        IntroCase{
            "other keys keep page 0",
            {keys::kEsc, keys::kEnter, 'a', platform::scan_key(keys::kF1)},
            "INTRODUCTION PAGE    "}),
    score_test::CaseName());

// The first Space returns from page 1 and the second leaves page 0. The last check makes sure the
// introduction's text is gone once the score screen stands.
TEST_F(ZebRs, SpaceOnPageZeroAfterPageOneShowsTheScore) {
  screen.key(kF9).key(keys::kSpace).key(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(screen.text_at(3, kTotalsCol, 26), "Total Questions     =   40");
  EXPECT_EQ(screen.find_row("INTRODUCTION PAGE"), -1);
}

// missing lists the files to delete from the complete set that SetUp wrote. first_line keeps its
// newline, as the comparison takes the line with it.
struct StartCase {
  const char* what;
  std::vector<const char*> missing;
  std::string first_line;
  friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.what; }
};

class StartUp : public ZebRs,
                public ::testing::WithParamInterface<StartCase> {};

// With all three files gone the help file's message comes first. The score file and the analysis
// file share one message, so the last case keeps the score file in place to show that the analysis
// file is needed too.
TEST_P(StartUp, ReadsHelpThenScoresThenAnalysis) {
  for (const char* name : GetParam().missing) {
    std::remove((dir.path() + "/" + name).c_str());
  }
  EXPECT_EQ(run(), EXIT_FATAL) << GetParam().what;
  // Takes the output up to and including its first newline. Without a newline, find returns npos,
  // adding one wraps to 0, and the empty result fails the comparison.
  EXPECT_EQ(screen.out.substr(0, screen.out.find('\n') + 1),
            GetParam().first_line)
      << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    StartUp,
    ::testing::Values(StartCase{"no files",
                                {"zeb_rs.hlp", "sr_zeb.dat", "zr_zeb.dat"},
                                "ERROR : can't open file HELP_FILE\n"},
                      StartCase{"no score or analysis file",
                                {"sr_zeb.dat", "zr_zeb.dat"},
                                "ERROR : can't open file READ_SCORES\n"},
                      StartCase{"no analysis file",
                                {"zr_zeb.dat"},
                                "ERROR : can't open file READ_SCORES\n"}),
    score_test::CaseName());

// The file exists and can be opened, so the failure comes from reading it and has a message of its
// own.
TEST_F(ZebRs, EmptyAnalysisFileIsAnIoError) {
  dir.write("zr_zeb.dat", "");
  EXPECT_EQ(run(), EXIT_FATAL);
  EXPECT_EQ(screen.out.substr(0, screen.out.find('\n') + 1),
            "ERROR : I/O error READ_SCORES\n");
}

// The files from SetUp are all in place, so the video mode is the one thing wrong here.
TEST_F(ZebRs, WrongVideoModeIsFatalFive) {
  screen.mode = 0;
  EXPECT_EQ(run(), EXIT_FATAL);
  EXPECT_EQ(screen.out.substr(0, screen.out.find('\n') + 1),
            "ERROR : video must be in 80 column text mode MAIN\n");
}

}  // namespace
}  // namespace score_test
