// Start-up, the resume rule, the results table's modes, the three exits
// with their writes, stop signals and the saves on the way.
#include <csignal>
#include <cstdio>
#include <string>

#include "tests/unit/tutorial/tutorial_fixture.h"

namespace tutorial_testing {
namespace {

using Driver = TutorialTest;

// Answers question n right on the first try and goes on.
void answer_right(platform::MemoryBackend& screen, int number) {
  // The letter is the first try and the Space leaves the question, so calls for consecutive
  // numbers can be chained. The number must be that of the question on the screen, since the
  // letter is worked out from it.
  screen.key(letter(number, best_of(number))).key(keys::kSpace);
}

// The first run stops at page zero because the script is empty. The second begins again from the
// top, and start() closes that page to reach question 1.
TEST_F(Driver, ANewFileStartsWithHelpPageZeroThenQuestionOne) {
  run_until_waiting();
  EXPECT_NE(screen.find_row("Help line 3 of zeb_rt.hlp."), -1);
  start();
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 1);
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
   Aword word word word word word word word word word word word word word .
   B. Choice 2 of question 1.
   C. Choice 3 of question 1.
   D. Choice 4 of question 1.






   A      B      C      D
  [X]    [ ]    [ ]    [ ] :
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
   cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
   ccccccccccccccc########ccc
   ccccccccccccccc########ccc
   ccccccccccccccc########ccc







   c

)"));
  // Position 0 is choice A here. The tutorial's row has four boxes and no SKIP, which is position
  // 0 in Test Mode.
  EXPECT_EQ(mark_position(), 0);
}

// With 22 codes stored, the first open question is 23, the third of the passage for questions 21
// to 30. F8 then opens the table over it.
TEST_F(Driver, ResumesInThePassageOfTheFirstOpenQuestion) {
  write_scores(score_file(std::string(22, '1')));
  start().scan(keys::kF8);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 23);
  EXPECT_EQ(screen.text_at(1, 58, 18), " SOCIAL STUDIES   ");
  // The table counts this run only.
  EXPECT_EQ(table_row(1), "  PROSE FICTION        0         0       0");
  // Question 23 is counted as soon as it is shown, before any try, while the 22 stored answers add
  // nothing to the rows.
  EXPECT_EQ(table_row(3), "  SOCIAL STUDIES       1         0       0");
}

// Only the starting point depends on open questions. From 16 on the run takes each question in
// turn, so it does not jump from 19 to 26, and the codes of 20 and 21 are replaced on the way.
TEST_F(Driver, GoesOnThroughStoredAnswersReplacingThem) {
  // 1 to 15 and 20 to 25 set (20 skipped in the test), 16 to 19 open.
  std::string answers = std::string(15, '3') + "0000" + "9" +
                        std::string(5, '3') + std::string(15, '0');
  // The second argument is the status in this fixture; in the Test Mode fixture that place holds
  // the seconds.
  write_scores(score_file(answers, 1));
  start();
  for (int n = 16; n <= 21; ++n) {
    answer_right(screen, n);
  }
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 22);
  std::string written = scores().answers;
  EXPECT_EQ(written.substr(0, 15), std::string(15, '3'));
  for (int n = 16; n <= 21; ++n) {
    // The stored code is the choice number as a digit, so a best choice of 2 is written as '2'.
    EXPECT_EQ(written[n - 1], '0' + best_of(n)) << n;
  }
  // Offset 21 is question 22. It is on the screen but unanswered, so it and 23 to 25 keep their
  // old codes.
  EXPECT_EQ(written.substr(21, 4), "3333");
  EXPECT_EQ(scores().status, "5");
}

TEST_F(Driver, AllFortySetShowsTestCompletedAndLeavesTheFile) {
  write_scores(score_file(std::string(40, '2'), 4));
  const std::string before = scores_text();
  // A save replaces the file and so changes its inode. Comparing inodes as well as text also
  // catches a rewrite with the very same bytes.
  const ino_t inode = score_inode();
  // No start() is needed: with nothing left to answer, the program goes straight to the table
  // without help page zero.
  run_until_waiting();
  EXPECT_EQ(screen.text_at(kTableRow + 8, kTableCol + 17, 16),
            "-TEST COMPLETED-");
  for (int t = 1; t <= 4; ++t) {
    // Cutting 19 characters drops the topic name and leaves the three counts, all 0 because this
    // run showed no question.
    EXPECT_EQ(table_row(t).substr(19), "    0         0       0") << t;
  }
  screen.key(keys::kSpace);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores_text(), before);
  EXPECT_EQ(score_inode(), inode);
}

// The Space inside answer_right opens the last box. The further Space and Enter must leave it
// open, or the run would end instead of waiting for a key. The table shows 1 question and 1 right
// on try 1, without the 39 stored answers.
TEST_F(Driver, FinishingQuestionFortyWaitsForEscOnlyThenWritesStatus8) {
  write_scores(score_file(std::string(39, '1')));
  start();
  answer_right(screen, 40);
  screen.key(keys::kSpace).key(keys::kEnter);
  run_until_waiting();
  EXPECT_TRUE(screen_is(screen, R"(
╔═════════════════ SESSION STATUS ══════════════════╗
║                                  CORRECT          ║
║  TOPIC           QUESTIONS    try 1   try 2       ║
║                                                   ║
║  PROSE FICTION        0         0       0         ║
║  HUMANITIES           0         0       0         ║
║  SOCIAL STUDIES       0         0       0         ║
║  NATURAL SCIENCES     1         1       0         ║
║                                                   ║
║                 -LAST QUESTION-                   ║
║                    <ESC> EXIT                     ║
╚═══════════════════════════════════════════════════╝
)",
                        R"(




 MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
 MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
 MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
 MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM

                  RRRRRRRRRRRRRRRR


)",
                        kStatusBox));

  restart();
  answer_right(screen, 40);
  // This time Esc follows the ignored Space and closes the box, so the run ends normally. The best
  // choice of question 40 is 4, hence the final "4".
  screen.key(keys::kSpace).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().answers, std::string(39, '1') + "4");
  EXPECT_EQ(scores().status, "8");
}

class ShortFourthFile : public TutorialTest {
 protected:
  // Questions 31 to 36: the start table's entry 6 is 0; L7 is not, so
  // entry 7 points at lines the file does not have.
  void SetUp() override {
    // The base SetUp has to run first, so that the shortened files are the last ones written to
    // the folder.
    TutorialTest::SetUp();
    // Six records leave questions 31 to 36 in the fourth file.
    model.questions[4].records.resize(6);
    content_fixture::Lines lines = content_fixture::render_lines(model);
    // Entries are three characters wide, so entry 6 starts at column 3 * 6 + 1 = 19 and entry 7 at
    // 22. They are set after rendering because the table is meant to disagree with the records the
    // model holds.
    content_fixture::set_field(lines["zebr04.dat"][0], 3 * 6 + 1, "  0");
    content_fixture::set_field(lines["zebr04.dat"][0], 3 * 7 + 1, " 20");
    content_fixture::write_folder(dir.path(),
                                  content_fixture::render_bytes(lines, model));
  }
};

// With 35 codes stored the run opens at question 36, the last one the file has. Answering it must
// bring the same box as question 40 does, while the codes of 37 to 40 stay 0.
TEST_F(ShortFourthFile, EndsAfterItsLastQuestionAsCompleted) {
  write_scores(score_file(std::string(35, '1')));
  start();
  answer_right(screen, 36);
  run_until_waiting();
  EXPECT_NE(screen.find_row("-LAST QUESTION-"), -1);
  restart();
  answer_right(screen, 36);
  screen.key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().answers, std::string(35, '1') + "4" + "0000");
  // Its last question counts as question 40 does.
  EXPECT_EQ(scores().status, "8");
}

// Answering 35 and pressing Space brings up question 36. Esc comes before any try there, so the
// status is 5 and not 8.
TEST_F(ShortFourthFile, EscBeforeItsLastQuestionKeepsItInProgress) {
  write_scores(score_file(std::string(34, '1')));
  start();
  answer_right(screen, 35);
  screen.key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().status, "5");
}

TEST_F(ShortFourthFile, ALaterStartFindsNothingLeftToDo) {
  // As the run above left it; and as a run that counted only question 40
  // left it, "in progress", which is mended.
  for (int status : {8, 5}) {
    write_scores(score_file(std::string(36, '2'), status));
    const std::string before = scores_text();
    run_until_waiting();
    EXPECT_EQ(screen.text_at(kTableRow + 8, kTableCol + 17, 16),
              "-TEST COMPLETED-")
        << status;
    screen.key(keys::kSpace);
    EXPECT_EQ(run(), EXIT_NORMAL) << status;
    EXPECT_EQ(screen.out.find("ERROR"), std::string::npos) << screen.out;
    EXPECT_EQ(scores().status, "8") << status;
    EXPECT_EQ(scores().answers, std::string(36, '2') + "0000") << status;
    // Only a file that already says 8 can stay identical; the one that says 5 has its status
    // mended.
    if (status == 8) {
      EXPECT_EQ(scores_text(), before);
    }
  }
}

struct EscCase {
  const char* what;
  std::string answers;
  const char* status;
};

class EscOnAQuestion : public TutorialTest,
                       public ::testing::WithParamInterface<EscCase> {};

// Esc writes here although this run adds no answer, because the file already holds one. An empty
// answer line is left alone instead, as EndWithoutAnAnswer checks.
TEST_P(EscOnAQuestion, WritesAndEnds) {
  write_scores(score_file(GetParam().answers, 1));
  start().key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().status, GetParam().status);
  EXPECT_EQ(scores().line2, "2100");
  EXPECT_EQ(scores().reserved, "99");
}

// In the second case questions 11 to 39 are still open and the run stops at 11, yet the status is
// 8. A code for question 40 is enough; the gaps before it do not count.
INSTANTIATE_TEST_SUITE_P(
    Table,
    EscOnAQuestion,
    ::testing::Values(EscCase{"InProgress", "1", "5"},
                      EscCase{"FortyAnsweredInTheTest",
                              std::string(10, '1') + std::string(29, '0') + "3",
                              "8"}),
    [](const auto& info) { return std::string(info.param.what); });

// A look into the mode that stores no answer takes nothing away: the file
// stays as it was, whatever status it holds.
struct NoAnswerEnd {
  const char* what;
  int status;
  // This is a plain function pointer, so the lambdas in the table cannot capture anything. Each
  // one adds its keys or signal to the script that start() has begun.
  void (*end)(platform::MemoryBackend&);
  int exit_code;
};

class EndWithoutAnAnswer : public TutorialTest,
                           public ::testing::WithParamInterface<NoAnswerEnd> {};

TEST_P(EndWithoutAnAnswer, WritesNothing) {
  const NoAnswerEnd& c = GetParam();
  write_scores(score_file("", c.status));
  // The fatal case needs a cause: without the first passage file the run fails when it comes to
  // show question 1, before any answer exists.
  if (c.exit_code == EXIT_FATAL) {
    std::remove("zebr01.p1");
  }
  const std::string before = scores_text();
  const ino_t inode = score_inode();
  c.end(start());
  EXPECT_EQ(run(), c.exit_code);
  EXPECT_EQ(scores_text(), before);
  EXPECT_EQ(score_inode(), inode);
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    EndWithoutAnAnswer,
    ::testing::Values(
        NoAnswerEnd{"EscAtQuestion1", 0,
                    [](platform::MemoryBackend& s) { s.key(keys::kEsc); },
                    EXIT_NORMAL},
        NoAnswerEnd{"EscAfterHelpAndTheTable", 0,
                    [](platform::MemoryBackend& s) {
                      // The two Spaces close the help page and then the table, so that Esc arrives
                      // with question 1 back on the screen.
                      s.scan(keys::kF1).key(keys::kSpace).scan(keys::kF8);
                      s.key(keys::kSpace).key(keys::kEsc);
                    },
                    EXIT_NORMAL},
        NoAnswerEnd{"EscWithTheTestNotStarted", 1,
                    [](platform::MemoryBackend& s) { s.key(keys::kEsc); },
                    EXIT_NORMAL},
        NoAnswerEnd{"HangUpAtQuestion1", 0,
                    [](platform::MemoryBackend& s) { s.signal(SIGHUP); },
                    EXIT_NORMAL},
        NoAnswerEnd{"AFileFailingAtQuestion1", 0,
                    [](platform::MemoryBackend&) {}, EXIT_FATAL}),
    [](const auto& info) { return std::string(info.param.what); });

struct SignalCase {
  const char* what;
  int number;
};

class StopInTheLoop : public TutorialTest,
                      public ::testing::WithParamInterface<SignalCase> {};

// Both endings follow the same keys, and the whole file text is compared, not just the answers and
// the status.
TEST_P(StopInTheLoop, WritesAsEscWould) {
  start().keys("b ").key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  const std::string by_esc = scores_text();
  // The second run must begin at question 1 again, not from the file the first one left. Otherwise
  // "b" would answer question 2 and the codes would start with "22".
  restart().keys("b ").signal(GetParam().number);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores_text(), by_esc);
  EXPECT_EQ(scores().answers, "2" + std::string(39, '0'));
  EXPECT_EQ(scores().status, "5");
}

INSTANTIATE_TEST_SUITE_P(Table,
                         StopInTheLoop,
                         ::testing::Values(SignalCase{"SIGHUP", SIGHUP},
                                           SignalCase{"SIGTERM", SIGTERM},
                                           SignalCase{"SIGINT", SIGINT}),
                         [](const auto& info) {
                           return std::string(info.param.what);
                         });

// Page zero is still open because start() is not called, so the signal comes before the question
// loop: the exit code is 128 + 15 = 143 and nothing is written.
TEST_F(Driver, ASignalOnHelpPageZeroEndsAsTheSignalWould) {
  const std::string before = scores_text();
  screen.signal(SIGTERM);
  EXPECT_EQ(run(), 128 + SIGTERM);
  EXPECT_EQ(scores_text(), before);
}

// The script stops right after the pick, with no Space or Esc, so the code in the file can only
// come from the save made at the pick itself.
TEST_F(Driver, EveryFirstPickIsSavedAtOnce) {
  start().keys("b");
  run_until_waiting();
  EXPECT_EQ(scores().answers, "2" + std::string(39, '0'));
  EXPECT_EQ(scores().status, "5");
}

// The second question file is needed only from question 11 on, so the run gets through 9 and 10
// first. Their first tries, 1 and 2, must be in the file when the fatal exit comes.
TEST_F(Driver, AQuestionFileFailingMidRunKeepsTheFirstTries) {
  std::remove("zebr02.dat");
  write_scores(score_file(std::string(8, '1')));
  start();
  answer_right(screen, 9);
  answer_right(screen, 10);
  EXPECT_EQ(run(), EXIT_FATAL);
  EXPECT_NE(screen.out.find("ERROR : can't open file READ_FILE"),
            std::string::npos);
  EXPECT_EQ(scores().answers,
            std::string(8, '1') + "12" + std::string(30, '0'));
}

TEST_F(Driver, MissingFilesAreFatalWithTheirContext) {
  struct {
    const char* file;
    const char* context;
  } cases[] = {{"zeb_rt.hlp", "HELP_FILE"},
               {"sr_zeb.dat", "READ_SCORES"},
               {"zebr01.dat", "READ_FILE"},
               {"zebr01.p1", "PAR_FILE"}};
  for (const auto& c : cases) {
    // Content and score file are written anew for each case, so that only one file is missing at a
    // time and the message names the right context.
    write_content();
    write_scores(score_file(""));
    std::remove(c.file);
    // Output piles up across runs, so it is cleared to search only what this case prints.
    screen.out.clear();
    start();
    EXPECT_EQ(run(), EXIT_FATAL) << c.file;
    EXPECT_NE(screen.out.find(std::string("can't open file ") + c.context),
              std::string::npos)
        << c.file;
  }
}

TEST_F(Driver, F1ShowsPageOneAndF9OnPageZeroShowsItToo) {
  start().scan(keys::kF1);
  run_until_waiting();
  EXPECT_NE(screen.find_row("Help line 22 of zeb_rt.hlp."), -1);
  EXPECT_EQ(screen.find_row("Help line 3 of zeb_rt.hlp."), -1);

  // No start() here: the new run opens on page zero, and F9 is pressed there rather than on a
  // question.
  screen.scan(keys::kF9);
  run_until_waiting();
  EXPECT_NE(screen.find_row("Help line 22 of zeb_rt.hlp."), -1);
  EXPECT_EQ(screen.find_row("Help line 3 of zeb_rt.hlp."), -1);
}

// Enter takes the marked choice, Space goes on: alternating, they pass
// every question whatever its tries bring.
std::string through_every_question() {
  std::string keys;
  // Forty questions at three pairs each would take 120, so 130 pairs leave some over. The spare
  // ones do no harm, since the last box ignores both Enter and Space.
  for (int i = 0; i < 130; ++i) {
    keys += "\r ";
  }
  return keys;
}

// Later tries at a question must not change its stored code. Enter takes choice 1 first each time,
// so forty 1s remain even where choice 1 was wrong. The closing Esc is what gets out of the last
// box.
TEST_F(Driver, AllFortyInOneRunEndWithStatus8) {
  start().keys(through_every_question()).key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  // Enter on the first position: choice 1 is every first try.
  EXPECT_EQ(scores().answers, std::string(40, '1'));
  EXPECT_EQ(scores().status, "8");
}

}  // namespace
}  // namespace tutorial_testing
