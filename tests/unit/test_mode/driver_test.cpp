// The driver: start-up frame, where the test resumes, stepping back and
// forth across the question files, the end-of-test box, the review and the
// score file each end leaves.
#include <ostream>
#include <string>

#include "tests/unit/test_mode/test_mode_fixture.h"

namespace test_mode_testing {
namespace {

using Driver = TestModeFixture;

// There is no start() here, so the program stops at the instructions page that the other tests get
// past.
TEST_F(Driver, ShowsTheInstructionsPageBeforeTheClockStarts) {
  run_until_waiting();
  // Help page 0 in window 4, framed in reverse video.
  EXPECT_EQ(screen.attr_at(3, 4), 112);
  EXPECT_NE(screen.find_row("ZEB READING  -  TEST MODE"), -1);
  // The place on row 1 where the clock line goes is still blank.
  EXPECT_EQ(screen.text_at(1, 56, 10), "          ");
}

TEST_F(Driver, DrawsTheFrameOfTheQuestionScreen) {
  start();
  run_until_waiting();
  // The frame's rows; the passage and the question between them are the
  // shipped content's.
  EXPECT_TRUE(screen_is(screen, R"(
                          ZEB READING - [Test Mode]
   STUDENT: Test Student                                TIME LEFT: 35:00
   ┌───────────────────────────────────────────────────────────────────────┐
)",
                        R"(

            cccccccccccc                                RRRRRRRRRRRRRRRR

)",
                        rows(0, 2)));
  // Rows 3 to 8 are passed over because they hold the passage, whose wording is content and not
  // layout.
  EXPECT_TRUE(screen_is(screen, R"(
   └───────────────────────────────────────────────────────────────────────┘
   QUESTION:  1
)",
                        R"(

             YY
)",
                        rows(9, 10)));
  EXPECT_TRUE(screen_is(screen, R"(
  SKIP   A     B     C     D
  [X]   [ ]   [ ]   [ ]   [ ]  :  PASSAGE| Line <↑> <↓>, Full <Home>
 <ESC> EXIT :  <F1> HELP :  <F3> PREVIOUS :  <F7> TIME :  <F8> STATUS
)",
                        R"(

   c

)",
                        rows(22, 24)));
  // The strip's first line of text, in cyan.
  EXPECT_EQ(screen.attr_at(kStripRow, kStripCol), 3);
  // Asks for something other than blanks in the strip, so the check holds whatever the passage
  // says.
  EXPECT_NE(strip_row(0), std::string(kStripWidth, ' '));
}

// The name must be drawn character by character: a brace or @ in it may not be taken as a
// formatting mark. Column 13 is the 'K' after the brace, where a changed colour would show.
TEST_F(Driver, ShowsBracesInTheNameAsTheyStand) {
  write_scores(score_file("", 2100, 0, 99, "{Kim} @Lee"));
  start();
  run_until_waiting();
  EXPECT_EQ(screen.text_at(1, 12, 10), "{Kim} @Lee");
  EXPECT_EQ(screen.attr_at(1, 13), 3);
}

// A set of recorded answers and the question the program must open at.
struct ResumeCase {
  const char* what;
  std::string answers;
  int question;
};

void PrintTo(const ResumeCase& c, std::ostream* out) {
  *out << c.what;
}

class Resume : public TestModeFixture,
               public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(Resume, StartsAtTheFirstQuestionWithoutACode) {
  write_scores(score_file(GetParam().answers));
  start();
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), GetParam().question) << GetParam().what;
  // A question without a code starts with the mark on SKIP.
  EXPECT_EQ(mark_position(), 0) << GetParam().what;
  EXPECT_EQ(clock_text(), "TIME LEFT: 35:00") << GetParam().what;
}

// The first 0 decides, not the number of answers: in "1234012341234" the fifth digit is 0, so the
// run opens at question 5 although later questions have codes. Codes 5 to 8 are not choices but
// are not 0 either, so "5678" also opens at 5.
INSTANTIATE_TEST_SUITE_P(
    Table,
    Resume,
    ::testing::Values(
        ResumeCase{"cleared file", "", 1},
        ResumeCase{"1 to 17 answered or skipped", "12349123491234912", 18},
        ResumeCase{"first passage skipped", std::string(10, '9'), 11},
        ResumeCase{"a gap at 5", "1234012341234", 5},
        ResumeCase{"39 answered", std::string(39, '2'), 40},
        ResumeCase{"codes outside the choices count as done", "5678", 5}));

// Question 18 can be reached by resuming straight into the middle of the second question file or
// by stepping through it. Both ways must show the same passage from the same line.
TEST_F(Driver, ResumingAtQuestion18ShowsTheSecondPassage) {
  write_scores(score_file("12349123491234912"));
  start();
  run_until_waiting();
  std::string resumed = strip_row(0);
  // The same strip as reached by stepping on from question 11.
  write_scores(score_file(std::string(10, '1')));
  // Ten answers resume at question 11, and seven skips lead to 18.
  start().keys("sssssss");
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 18);
  EXPECT_EQ(strip_row(0), resumed);
}

TEST_F(Driver, CompletedTestEndsWithoutWriting) {
  // All 40 questions have a code, so there is nothing to resume. The odd time of 754 makes a
  // rewritten file easy to tell from an untouched one.
  const std::string file = score_file(std::string(39, '3') + "9", 754, 4, 99);
  write_scores(file);
  start();
  run_until_waiting();
  EXPECT_TRUE(screen_is(screen, R"(
╔═════════════════ SESSION STATUS ══════════════════╗
║                                                   ║
║                 -TEST COMPLETED-                  ║
║                                                   ║
║                                                   ║
║                                                   ║
║                                                   ║
║               <SPACE BAR> CONTINUE                ║
╚═══════════════════════════════════════════════════╝
)",
                        R"(


 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR






)",
                        kStatusBox));

  // 'x' and Esc must be ignored by this box; Space is the key that ends the run.
  start().key('x').key(keys::kEsc).key(keys::kSpace);
  EXPECT_EQ(run(), EXIT_NORMAL);
  // The whole text is compared, so even writing back equal values in another layout would fail.
  EXPECT_EQ(scores_text(), file);
}

TEST_F(Driver, F3OnQuestion1ShowsFirstQuestionAndStays) {
  // 'b' stores 2 and moves to question 2. The first F3 goes back to question 1, and the second has
  // nowhere to go and opens the box.
  start().keys("b").key(scan(keys::kF3)).key(scan(keys::kF3));
  run_until_waiting();
  EXPECT_EQ(message(), "                 -FIRST QUESTION- ");

  start().keys("b").key(scan(keys::kF3)).key(scan(keys::kF3));
  screen.key(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 1);
  // Position 2 is B, the answer given before going back.
  EXPECT_EQ(mark_position(), 2);  // the answer stays recorded
}

TEST_F(Driver, F3OnQuestion11LoadsTheFirstFileAtQuestion10) {
  write_scores(score_file("1234912343"));
  // Ten answers open the run at question 11, the first of the second file. F3 must load the first
  // file again and show its last question, not its first.
  start().key(scan(keys::kF3));
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 10);
  EXPECT_EQ(screen.text_at(22, 1, 27), " SKIP   F     G     H     J");
  // The tenth code is 3, so the mark stands on H, the third choice of F G H J.
  EXPECT_EQ(mark_position(), 3);
  // Question 10 belongs to the first passage again.
  std::string strip = strip_row(0);
  start();
  // With the answers cleared the run opens at question 1, which gives the first passage's top line
  // to compare with.
  write_scores(score_file(""));
  run_until_waiting();
  EXPECT_EQ(strip_row(0), strip);
}

// Question 2 was shown but left with F3, which stores no code. Its 0 stays in the file, so the
// next run opens there and not at question 3.
TEST_F(Driver, F3OnAQuestionNeverAnsweredLeavesItToResumeAt) {
  start().keys("a").key(scan(keys::kF3)).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().answers, "1" + std::string(39, '0'));
  start();
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 2);
}

TEST_F(Driver, ForwardFromQuestion40OpensTheBox) {
  write_scores(score_file(std::string(39, '1')));
  // 39 answers open the run at question 40, where 'g' is the second choice.
  start().keys("g");
  run_until_waiting();
  EXPECT_TRUE(screen_is(screen, R"(
╔═════════════════ SESSION STATUS ══════════════════╗
║                                                   ║
║                  -LAST QUESTION-                  ║
║                                                   ║
║                                                   ║
║                                                   ║
║                                                   ║
║       <SPACE BAR> REVIEW TEST :  <ESC> EXIT       ║
╚═══════════════════════════════════════════════════╝
)",
                        R"(


 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR






)",
                        kStatusBox));
  // The answer is recorded before the box opens, so either way out of the box keeps it.
  EXPECT_EQ(answer(40), 2);
}

TEST_F(Driver, AShortLastFileEndsTheTestAtItsLastQuestion) {
  // Passage 4 with a length of 0 for its fifth record: it holds questions
  // 31 to 35 only.
  std::string file = dir.read("zebr04.dat");
  // Stops the test if the length is not at this offset, since the replacement below would then
  // spoil some other part of the file.
  ASSERT_EQ(file.substr(15, 3), " 15");
  // The new text has the same three characters' width, so the rest of the file stays where it was.
  file.replace(15, 3, "  0");
  dir.write("zebr04.dat", file);
  // 34 answers open the run at question 35, now the last one, and 'a' has to bring up the box that
  // normally follows question 40.
  write_scores(score_file(std::string(34, '2')));
  start().keys("a");
  run_until_waiting();
  EXPECT_EQ(message(), "                  -LAST QUESTION- ");

  write_scores(score_file(std::string(34, '2')));
  start().keys("a").key(keys::kSpace);
  run_until_waiting();
  // Space in the box starts the review at question 1, just as after question 40.
  EXPECT_EQ(question_on_screen(), 1);
}

// The different ways to finish question 40, all of which must lead to the same box.
struct BoxEnd {
  const char* what;
  std::string keys_at_40;
};

void PrintTo(const BoxEnd& c, std::ostream* out) {
  *out << c.what;
}

class BoxEsc : public TestModeFixture,
               public ::testing::WithParamInterface<BoxEnd> {};

TEST_P(BoxEsc, WritesStatus4) {
  write_scores(score_file(std::string(39, '1'), 2100, 1));
  // 'q' has to be ignored by the box; the Esc that follows ends the run.
  start().keys(GetParam().keys_at_40).wait_seconds(30).key('q');
  screen.key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL) << GetParam().what;
  WrittenScores s = scores();
  EXPECT_EQ(s.status, "4") << GetParam().what;
  // The box does not poll: the time is that of the answer to question 40.
  EXPECT_EQ(s.line2, "2100") << GetParam().what;
  EXPECT_EQ(s.line3, "2100") << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table,
                         BoxEsc,
                         ::testing::Values(BoxEnd{"answered", "h"},
                                           BoxEnd{"skipped with s", "s"},
                                           BoxEnd{"Enter on SKIP", "\r"}));

// In the review each question must open with the mark on its recorded answer, as it does after F3.
TEST_F(Driver, SpaceInTheBoxReviewsWithTheRecordedAnswers) {
  const std::string recorded = "12349" + std::string(34, '2');
  write_scores(score_file(recorded));
  start().keys("j").key(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 1);
  EXPECT_EQ(mark_position(), 1);

  // Indexed by the number of Enters pressed, so entry 0 is question 1, checked above. Question 5
  // holds code 9 and therefore expects position 0, SKIP.
  const int expected_marks[] = {1, 2, 3, 4, 0, 2};
  for (int steps = 1; steps < 6; ++steps) {
    // Each round writes the file again and replays from the start with one more Enter, since a run
    // stops at its first wait after the script.
    write_scores(score_file(recorded));
    start().keys("j").key(keys::kSpace);
    for (int i = 0; i < steps; ++i) {
      screen.key(keys::kEnter);
    }
    run_until_waiting();
    EXPECT_EQ(question_on_screen(), steps + 1);
    EXPECT_EQ(mark_position(), expected_marks[steps])
        << "question " << steps + 1;
  }
}

TEST_F(Driver, ReviewChangesAreStoredAndTheBoxComesAgain) {
  write_scores(score_file(std::string(39, '1')));
  // 'j' stores 4 for question 40, Space opens the review, and 'c' changes question 1 from 1 to 3.
  start().keys("j").key(keys::kSpace).keys("c");
  // The Enters confirm questions 2 to 40, which makes 39. The last one brings the box back, and
  // the Esc after the loop leaves from there.
  for (int i = 0; i < 39; ++i) {
    screen.key(keys::kEnter);
  }
  screen.key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  WrittenScores s = scores();
  EXPECT_EQ(s.answers, "3" + std::string(38, '1') + "4");
  EXPECT_EQ(s.status, "4");
}

TEST_F(Driver, F3OnQuestion1DuringTheReviewStaysThere) {
  write_scores(score_file(std::string(39, '1')));
  start().keys("j").key(keys::kSpace).key(scan(keys::kF3));
  run_until_waiting();
  EXPECT_EQ(message(), "                 -FIRST QUESTION- ");
}

// The keys pressed before Esc, and the status and answers the file must then hold.
struct EscCase {
  const char* what;
  std::string answers;
  std::string keys;
  std::string status;
  // Trailing zeros are left out here and filled in up to 40 by the test, so this may be no longer
  // than 40.
  std::string written;
};

void PrintTo(const EscCase& c, std::ostream* out) {
  *out << c.what;
}

class EscAtQuestion : public TestModeFixture,
                      public ::testing::WithParamInterface<EscCase> {};

// Shows that the status depends on question 40 and not on where Esc is pressed: 4 once it has a
// code, 1 until then.
TEST_P(EscAtQuestion, WritesTheStatusRule) {
  const EscCase& c = GetParam();
  write_scores(score_file(c.answers, 2100, 0, 99));
  start().keys(c.keys).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL) << c.what;
  WrittenScores s = scores();
  EXPECT_EQ(s.status, c.status) << c.what;
  EXPECT_EQ(s.answers, c.written + std::string(40 - c.written.size(), '0'))
      << c.what;
  EXPECT_EQ(s.name, "Test Student") << c.what;
}

// Odd questions take A to D and even ones F to J, so "agcjsfbhdsA" stores 1 2 3 4 9 1 2 3 4 9 1
// and stops at question 12. In the last row 's' stores 9 for question 40, Space opens the review
// and two Enters reach question 3, where Esc still writes 4.
INSTANTIATE_TEST_SUITE_P(
    Table,
    EscAtQuestion,
    ::testing::Values(
        EscCase{"at question 1", "", "", "1", ""},
        EscCase{"at question 12", "", "agcjsfbhdsA", "1", "12349123491"},
        EscCase{"at question 39", std::string(38, '4'), "", "1",
                std::string(38, '4')},
        EscCase{"after answering 39", std::string(38, '4'), "a", "1",
                std::string(38, '4') + "1"},
        EscCase{"in the review at question 3", std::string(39, '4'), "s \r\r",
                "4", std::string(39, '4') + "9"}));

// Esc stores no code for the question on screen, so the next run opens at the same one.
TEST_F(Driver, EscAtQuestion39ResumesThereNextTime) {
  write_scores(score_file(std::string(38, '4')));
  start().key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().status, "1");
  start();
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 39);
}

TEST_F(Driver, SteppingWithinAPassageKeepsTheStripScrolled) {
  start();
  run_until_waiting();
  std::string third_line = strip_row(2);

  // Each Up moves the passage by one line, so after two the former third line is at the top.
  start().key(scan(keys::kUp)).key(scan(keys::kUp));
  run_until_waiting();
  EXPECT_EQ(strip_row(0), third_line);

  start().key(scan(keys::kUp)).key(scan(keys::kUp)).keys("a");
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 2);
  // Questions 1 and 2 share a passage, so moving between them must not take the strip back to its
  // first line.
  EXPECT_EQ(strip_row(0), third_line);
}

// A file to take away, the word the error must name, and what the score file must hold afterwards.
struct FatalCase {
  const char* what;
  const char* missing;
  std::string answers;
  const char* context;
  std::string saved;  // the answers the file holds afterwards; "" unchanged
};

void PrintTo(const FatalCase& c, std::ostream* out) {
  *out << c.what;
}

class FatalEnd : public TestModeFixture,
                 public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalEnd, EndsWith99AndLeavesTheScoreFile) {
  const FatalCase& c = GetParam();
  const std::string file = score_file(c.answers);
  write_scores(file);
  // The names have no directory, so they are looked up in the current one. In the score file row
  // this removes the file written just above.
  std::remove(c.missing);
  // The 's' matters for the row that fails while moving on: it skips question 10, and the step to
  // 11 then needs the missing file.
  start().keys("s");
  EXPECT_EQ(run(), EXIT_FATAL) << c.what;
  EXPECT_NE(
      screen.out.find(std::string("ERROR : can't open file ") + c.context),
      std::string::npos)
      << c.what << ": " << screen.out.substr(0, 80);
  // There are three outcomes: answers saved, the file left byte for byte as it was, or no score
  // file at all.
  if (!c.saved.empty()) {
    // A failure in the question loop: the answers given so far are saved.
    EXPECT_EQ(scores().answers, c.saved) << c.what;
    EXPECT_EQ(scores().status, "1") << c.what;
  } else if (std::string(c.missing) != kScoreFileName) {
    // Building a std::string first makes the test above compare the names by their text.
    EXPECT_EQ(scores_text(), file) << c.what;
  } else {
    // A missing score file must not be created on the way out.
    EXPECT_FALSE(dir.exists(kScoreFileName)) << c.what;
  }
}

// Two rows take away the same question file. With ten answers it is needed at once, before the
// question loop, so nothing is written. With nine the program is already running and has stored a
// 9 for question 10, so that answer is saved before it ends.
INSTANTIATE_TEST_SUITE_P(
    Table,
    FatalEnd,
    ::testing::Values(
        FatalCase{"help file", "zeb_r.hlp", "", "HELP_FILE", ""},
        FatalCase{"score file", "sr_zeb.dat", "", "READ_SCORES", ""},
        FatalCase{"question file at resume", "zebr02.dat", "1111111111",
                  "READ_FILE", ""},
        FatalCase{"question file moving on", "zebr02.dat", "111111111",
                  "READ_FILE", "1111111119" + std::string(30, '0')},
        FatalCase{"passage file", "zebr01.p1", "", "PAR_FILE", ""}));

// The mode is checked early enough that the run ends without a key being scripted.
TEST_F(Driver, VideoModeOtherThanTextIsFatal) {
  screen.mode = 0;
  EXPECT_EQ(run(), EXIT_FATAL);
  EXPECT_NE(screen.out.find("MAIN"), std::string::npos);
}

}  // namespace
}  // namespace test_mode_testing
