// The driver: the introduction, the option selection, the four starts, the
// notices at both ends of the test, the searches of the CORRECT and
// INCORRECT modes and the ends that leave nothing written.
#include <filesystem>
#include <set>
#include <string>

#include "tests/support/golden_screen.h"
#include "tests/unit/explain/explain_fixture.h"

namespace explain_testing {
namespace {

using Driver = ExplainFixture;
using testing_support::screen_is;

// The notice box (window 6) with its frame.
constexpr testing_support::Region kNoticeBox{.top = 17,
                                             .bottom = 24,
                                             .left = 10,
                                             .right = 62};
// Window 8, the option selection, with its frame.
constexpr testing_support::Region kOptionWindow{.top = 10,
                                                .bottom = 24,
                                                .left = 18,
                                                .right = 59};

// Both notices are compared untrimmed. They are equally long: the second title is one letter
// shorter and has one more blank behind it.
constexpr const char* kFirstNotice = "                 -FIRST QUESTION- ";
constexpr const char* kLastNotice = "                 -LAST QUESTION-  ";
// Compared after trimmed(), so it has no blanks at its end, but the 11 in front count: they put
// the N in column 11 of the row.
constexpr const char* kNoMatches = "           NO MATCHES FOUND";

// Strips blanks at the end only. Those in front stay, so the expected rows also check the
// indentation; a blank row becomes an empty string.
std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') {
    text.pop_back();
  }
  return text;
}

// The first run has no key in its script and stops at the introduction. The second goes through a
// review and back by Esc, and must find the option selection with no help text on the screen.
TEST_F(Driver, TheIntroductionComesBeforeTheFirstSelectionOnly) {
  run_until_waiting();
  EXPECT_EQ(screen.attr_at(3, 4), 112);  // window 4 in reverse video
  EXPECT_EQ(screen.text_at(5, 5, 26), "Help line 3 of zeb_rx.hlp.");
  EXPECT_EQ(screen.cursor_start, 0);

  begin(keys::kF1, keys::kF1).press(keys::kEsc);
  run_until_waiting();
  EXPECT_EQ(screen.find_row("of zeb_rx.hlp."), -1);
  EXPECT_TRUE(screen_is(screen, R"(
╔══════════ OPTION SELECTION ════════════╗
║                                        ║
║   <F1> to Examine ALL Questions        ║
║                                        ║
║                                        ║
║   <F3> to Examine CORRECT Answers      ║
║                                        ║
║                                        ║
║   <F5> to Examine INCORRECT Answers    ║
║                                        ║
║                                        ║
║                                        ║
║                                        ║
║              <ESC> EXIT                ║
╚════════════════════════════════════════╝
)",
                        R"(















)",
                        kOptionWindow));
}

// The second selection uses the same window as the first. Its four starts lie ten questions apart,
// one for each passage.
TEST_F(Driver, TheStartLinesFollowTheExamineLines) {
  press(keys::kSpace).press_scan(keys::kF3);
  run_until_waiting();
  EXPECT_TRUE(screen_is(screen, R"(
╔══════════ OPTION SELECTION ════════════╗
║                                        ║
║ <F1> -  Start from beginning           ║
║                                        ║
║ <F3> -  Start at Question 11           ║
║                                        ║
║ <F5> -  Start at Question 21           ║
║                                        ║
║ <F7> -  Start at Question 31           ║
║                                        ║
║                                        ║
║                                        ║
║                                        ║
║              <ESC> EXIT                ║
╚════════════════════════════════════════╝
)",
                        R"(















)",
                        kOptionWindow));
}

// Sends keys without a meaning to the two selections and to the notice in turn, and checks after
// each that the same screen is still waiting. A key that was wrongly accepted would change the row
// or the notice compared.
TEST_F(Driver, OtherKeysAreIgnoredInTheSelectionsAndTheNotices) {
  const int ignored[] = {'x',
                         keys::kEnter,
                         keys::kSpace,
                         scan(keys::kF2),
                         scan(keys::kF7),
                         scan(keys::kF9),
                         scan(keys::kHome)};
  press(keys::kSpace);
  for (int key : ignored) {
    press(key);
  }
  run_until_waiting();
  EXPECT_EQ(trimmed(option_row(1)), "   <F1> to Examine ALL Questions");
  press_scan(keys::kF1);
  for (int key : ignored) {
    // F7 means nothing in the first selection but starts at question 31 in this one, so it is left
    // out here and F6 is sent in its place.
    if (key != scan(keys::kF7)) {
      press(key);
    }
  }
  press_scan(keys::kF6);
  run_until_waiting();
  EXPECT_EQ(trimmed(option_row(1)), " <F1> -  Start from beginning");
  // F1 starts at question 1, and F3, the key for the question before, then has nowhere to go and
  // brings up the first notice.
  press_scan(keys::kF1).press_scan(keys::kF3);
  // F3 brought the notice up but does nothing while it is shown; the keys that leave a notice are
  // the space bar and Esc.
  for (int key : {int{'x'}, keys::kEnter, scan(keys::kF3), scan(keys::kF1)}) {
    press(key);
  }
  run_until_waiting();
  EXPECT_EQ(notice(), kFirstNotice);
  EXPECT_TRUE(screen_is(screen, R"(
┌───────────────── SESSION STATUS ──────────────────┐
│                                                   │
│                 -FIRST QUESTION-                  │
│                                                   │
│                                                   │
│                                                   │
│         <SPACE BAR> CONTINUE : <ESC> EXIT         │
└───────────────────────────────────────────────────┘
)",
                        R"(


 RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR





)",
                        kNoticeBox));
}

struct StartCase {
  const char* what;
  int key;
  int question;
  const char* strip;
};

class Start : public ExplainFixture,
              public ::testing::WithParamInterface<StartCase> {};

TEST_P(Start, ShowsTheFirstQuestionOfThePassage) {
  answers = all_correct();
  begin(keys::kF1, GetParam().key);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), GetParam().question);
  EXPECT_EQ(strip_row(0), GetParam().strip);
}

INSTANTIATE_TEST_SUITE_P(
    Keys,
    Start,
    ::testing::Values(
        StartCase{"F1", keys::kF1, 1, "Line 2 of fixture passage 1.  "},
        StartCase{"F3", keys::kF3, 11, "Line 2 of fixture passage 2.  "},
        StartCase{"F5", keys::kF5, 21, "Line 2 of fixture passage 3.  "},
        StartCase{"F7", keys::kF7, 31, "Line 2 of fixture passage 4.  "}),
    [](const auto& info) { return std::string(info.param.what); });

struct EscCase {
  const char* what;
  // Mixes plain keys with scan codes already wrapped by scan(), so the test can hand each one to
  // press() unchanged.
  std::vector<int> keys;
};

class EscEnds : public ExplainFixture,
                public ::testing::WithParamInterface<EscCase> {};

// Compares the names in the folder before and after the run, which shows files added or removed,
// and the contents of the score file, which shows a rewrite under the same name.
TEST_P(EscEnds, TheProgramWithNothingWritten) {
  answers = all_correct();
  for (int key : GetParam().keys) {
    press(key);
  }
  // Ends the program from whichever selection the keys have reached. In after_a_review the Esc
  // among the keys only leaves the review; F3 then opens the start selection, where this one is
  // pressed.
  press(keys::kEsc);
  std::set<std::string> before;
  // The folder has to be filled before its names are listed, or the fixture's own files would
  // count as written by the program.
  write_folder();
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    before.insert(entry.path().filename().string());
  }
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kScoreFileName), score_file());
  std::set<std::string> after;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    after.insert(entry.path().filename().string());
  }
  EXPECT_EQ(after, before);
  // Error lines go to screen.out, so a normal end has to leave it empty.
  EXPECT_TRUE(screen.out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Selections,
    EscEnds,
    ::testing::Values(EscCase{"examine", {keys::kSpace}},
                      EscCase{"start", {keys::kSpace, scan(keys::kF5)}},
                      EscCase{"after_a_review",
                              {keys::kSpace, scan(keys::kF1), scan(keys::kF1),
                               keys::kSpace, keys::kEsc, scan(keys::kF3)}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Driver, AllModeShowsTheNoticesAtBothEnds) {
  answers = all_correct();
  begin(keys::kF1, keys::kF1).press_scan(keys::kF3);
  run_until_waiting();
  EXPECT_EQ(notice(), kFirstNotice);
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 1);
  EXPECT_EQ(screen.find_row("FIRST QUESTION"), -1);

  // Drops the keys of the first half; begin() then leads in from the introduction again.
  script.clear();
  begin(keys::kF1, keys::kF7);
  // Nine of the ten presses go from question 31 to 40, and the tenth brings up the last notice.
  // The space bar there returns to question 40, not past it.
  for (int i = 0; i < 10; ++i) {
    press(keys::kSpace);
  }
  run_until_waiting();
  EXPECT_EQ(notice(), kLastNotice);
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 40);
  press_scan(keys::kF3);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 39);
}

TEST_F(Driver, EscAtANoticeGoesBackToTheOptions) {
  answers = all_correct();
  begin(keys::kF1, keys::kF1).press_scan(keys::kF3).press(keys::kEsc);
  run_until_waiting();
  EXPECT_EQ(trimmed(option_row(1)), "   <F1> to Examine ALL Questions");
  // The test that leaves with an explanation open expects the same 8, so neither way back to the
  // options may leave a saved screen area behind.
  EXPECT_EQ(live_save_buffers(), 8);
}

// Questions 5, 12 and 30 are the matches. The space bar searches forward and F3 backward, and
// leaving a notice searches away from that end: back from the last question to 30, and forward
// from the first to 5.
TEST_F(Driver, CorrectModeSearchesOnToTheLastNoticeAndThenBack) {
  answers = std::string(40, '0');
  for (int q : {5, 12, 30}) {
    answer(q, record(q).best);
  }
  // A wrong answer beyond the last match, which the search must pass over on its way to the end.
  answer(36, wrong(36));
  begin(keys::kF3, keys::kF1);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 5);
  EXPECT_EQ(screen.find_row("S E A R C H I N G"), -1);
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 12);
  // The first press finds question 30; the second finds nothing more and runs on to the last
  // notice.
  press(keys::kSpace).press(keys::kSpace);
  run_until_waiting();
  // Past question 30 the search reaches the end under its cover.
  EXPECT_EQ(notice(), kLastNotice);
  // No question or passage may show behind the notice, since the search stopped at a question that
  // does not match.
  EXPECT_EQ(trimmed(screen.text_at(11, 2, 75)), "");
  EXPECT_EQ(trimmed(strip_row(0)), "");
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 30);
  EXPECT_EQ(screen.find_row("S E A R C H I N G"), -1);
  // Two steps back from question 30: first to 12, then to 5.
  press_scan(keys::kF3).press_scan(keys::kF3);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 5);
  press_scan(keys::kF3);
  run_until_waiting();
  EXPECT_EQ(notice(), kFirstNotice);
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 5);
}

TEST_F(Driver, IncorrectModeShowsOnlyTheWrongAnswers) {
  answers = all_correct();
  answer(3, wrong(3));
  // Code 9 counts as incorrect, so the search stops here, and the question is shown as skipped.
  answer(17, 9);
  begin(keys::kF5, keys::kF1);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 3);
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 17);
  EXPECT_EQ(screen.text_at(kChoiceRow, kSkippedCol, 7), "skipped");
}

// A search from question 1 that finds nothing ends at the options with a message in row 11, not at
// a notice. The message lasts until the next selection and must not come back after the review
// that follows.
TEST_F(Driver, IncorrectModeWithEveryAnswerCorrectFindsNoMatches) {
  answers = all_correct();
  begin(keys::kF5, keys::kF1);
  run_until_waiting();
  EXPECT_EQ(trimmed(option_row(11)), kNoMatches);
  // The blanks in front of the message are 11 wide, so this is the colour of its first letter.
  EXPECT_EQ(screen.attr_at(kOptionRow + 11, kOptionCol + 11), 13);
  EXPECT_EQ(trimmed(option_row(1)), "   <F1> to Examine ALL Questions");
  EXPECT_EQ(windows[9].shown, 0);

  // The next selection forgets it; the strip is that of the question shown.
  press_scan(keys::kF1).press_scan(keys::kF7);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 31);
  EXPECT_EQ(strip_row(0), "Line 2 of fixture passage 4.  ");
  press(keys::kEsc);
  run_until_waiting();
  EXPECT_EQ(trimmed(option_row(11)), "");
}

// The no-matches line can also follow a match. From question 1 the search runs through 2 to 40 and
// stops at the last notice; the space bar there leads to the options with the message, not to
// question 1 again.
TEST_F(Driver, CorrectModeWithOnlyQuestion1CorrectEndsAtTheSecondPassOf40) {
  answers = std::string(40, '0');
  answer(1, record(1).best);
  begin(keys::kF3, keys::kF1);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 1);
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(notice(), kLastNotice);
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(trimmed(option_row(11)), kNoMatches);
}

// With the same answers a start at question 1 gives the no-matches message, but a start at
// question 11 goes to the last notice. Each space bar then searches towards the other end, and
// only Esc leads out, with row 11 blank.
TEST_F(Driver, ASearchFromQuestion11ThatFindsNothingMovesBetweenTheNotices) {
  answers = all_correct();
  begin(keys::kF5, keys::kF3);
  run_until_waiting();
  EXPECT_EQ(notice(), kLastNotice);
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(notice(), kFirstNotice);
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(notice(), kLastNotice);
  press(keys::kEsc);
  run_until_waiting();
  EXPECT_EQ(trimmed(option_row(11)), "");
  EXPECT_EQ(trimmed(option_row(1)), "   <F1> to Examine ALL Questions");
}

TEST_F(Driver, TheSearchDirectionOutlivesEsc) {
  answers = std::string(40, '0');
  // The start at question 31 finds 35 first. One space bar then reaches the last notice, and the
  // next turns the search round and finds 35 again from behind.
  answer(30, record(30).best);
  answer(35, record(35).best);
  // A backward search from 40 to question 35, then Esc.
  begin(keys::kF3, keys::kF7).press(keys::kSpace).press(keys::kSpace);
  run_until_waiting();
  ASSERT_EQ(question_on_screen(), 35);
  // The next search starts backward from question 11.
  press(keys::kEsc).press_scan(keys::kF3).press_scan(keys::kF3);
  run_until_waiting();
  // The backward search covers questions 11 to 1 and finds nothing. Had Esc reset the direction,
  // the search would have gone forward from 11 and shown question 30 with no notice.
  EXPECT_EQ(notice(), kFirstNotice);
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 30);
}

// Question 8 belongs to passage 1 and question 12 to passage 2, so each search here has to change
// the passage as well as the question.
TEST_F(Driver, ASearchAcrossPassagesShowsTheStripOfTheQuestionFound) {
  answers = std::string(40, '0');
  answer(8, record(8).best);
  answer(12, record(12).best);
  begin(keys::kF3, keys::kF1);
  run_until_waiting();
  ASSERT_EQ(question_on_screen(), 8);
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 12);
  EXPECT_EQ(strip_row(0), "Line 2 of fixture passage 2.  ");
  EXPECT_EQ(strip_row(5), "Line 7 of fixture passage 2.  ");
  press_scan(keys::kUp);
  run_until_waiting();
  EXPECT_EQ(strip_row(5), "Line 8 of fixture passage 2.  ");
  press_scan(keys::kF3);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 8);
  // The strip starts at its top again, although it had been moved in the other passage.
  EXPECT_EQ(strip_row(0), "Line 2 of fixture passage 1.  ");
}

// One Esc does both steps: it closes the box and goes back to the options. Strip row 3 shows
// passage text again, so what the box covered has been put back.
TEST_F(Driver, EscWithTheExplanationOpenClosesItFirst) {
  answers = all_correct();
  explanation(1, record(1).best, 11);  // top row 6, over the strip
  begin(keys::kF1, keys::kF1).press_scan(keys::kF5);
  run_until_waiting();
  ASSERT_EQ(screen.text_at(6, 33, 13), " EXPLANATION ");
  press(keys::kEsc);
  run_until_waiting();
  EXPECT_EQ(strip_row(3), "Line 5 of fixture passage 1.  ");
  EXPECT_EQ(windows[5].shown, 0);
  EXPECT_EQ(live_save_buffers(), 8);
  EXPECT_EQ(trimmed(option_row(1)), "   <F1> to Examine ALL Questions");
}

TEST_F(Driver, AShortLastFileEndsTheTestAtItsLastQuestion) {
  answers = all_correct();
  // The index is the number of the file, so this leaves questions 31 to 35 in the fourth one.
  model.questions[4].records.resize(5);
  // The header length of question 5 is 0: no question 6.
  edit_lines = [](content_fixture::Lines& lines) {
    content_fixture::set_field(lines["zebr04.dat"][0], 16, "  0");
  };
  begin(keys::kF1, keys::kF7);
  // Four presses go from question 31 to 35; the fifth finds no question 36 and brings up the last
  // notice.
  for (int i = 0; i < 5; ++i) {
    press(keys::kSpace);
  }
  run_until_waiting();
  EXPECT_EQ(notice(), kLastNotice);
  press(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 35);
}

TEST_F(Driver, ASearchOverAShortTestFindsNoMatchesAtItsLastQuestion) {
  // Questions 1 to 35; INCORRECT with every answer right, CORRECT with
  // every answer wrong.
  const std::string right = all_correct();
  std::string wrong_codes = right;
  // Question n has its code at index n - 1. The codes after question 35 stay correct, so a CORRECT
  // search that ran past the end of the short test would find a match and fail the test.
  for (int n = 1; n <= 35; ++n) {
    wrong_codes[static_cast<size_t>(n - 1)] = static_cast<char>('0' + wrong(n));
  }
  model.questions[4].records.resize(5);
  edit_lines = [](content_fixture::Lines& lines) {
    content_fixture::set_field(lines["zebr04.dat"][0], 16, "  0");
  };
  // Each mode gets the answers that leave it without a match: F5 looks for wrong ones among
  // correct codes, F3 for correct ones among wrong codes.
  for (int mode : {keys::kF5, keys::kF3}) {
    script.clear();
    answers = mode == keys::kF5 ? right : wrong_codes;
    begin(mode, keys::kF1);
    run_until_waiting();
    EXPECT_EQ(trimmed(option_row(11)), kNoMatches) << mode;
    EXPECT_EQ(windows[9].shown, 0) << mode;
  }
}

// A short file is accepted as the end of the test in the last file alone; in an earlier one it
// ends the program through READ_FILE. Both directions are tried because each enters the file at a
// different question.
TEST_F(Driver, AFileOfFewerThanTenQuestionsBeforeTheLastIsBroken) {
  answers = all_correct();
  // The header length of question 5 of the second file is 0: the starts of
  // questions 16 to 20 are missing or wrong.
  edit_lines = [](content_fixture::Lines& lines) {
    content_fixture::set_field(lines["zebr02.dat"][0], 16, "  0");
  };
  // Forward into the file at question 11, and back into it at question 20.
  std::vector<int> ways[2] = {std::vector<int>(10, keys::kSpace),
                              {scan(keys::kF3)}};
  // Way 0 starts at question 1 and needs ten presses to reach 11; way 1 starts at 21 and steps
  // back once to 20.
  for (int way = 0; way < 2; ++way) {
    script.clear();
    // Without this the first line compared would still be the one from the run before.
    screen.out.clear();
    begin(keys::kF1, way == 0 ? keys::kF1 : keys::kF5);
    for (int key : ways[way]) {
      press(key);
    }
    EXPECT_EQ(run(), EXIT_FATAL) << way;
    EXPECT_EQ(screen.out.substr(0, screen.out.find('\n')),
              "ERROR : I/O error READ_FILE")
        << way;
  }
}

// Each reader names itself in its error line. The start at question 21 makes the program need the
// third question file and the third passage file, the two removed in the last cases.
TEST_F(Driver, MissingFilesEndThroughTheirReaders) {
  struct Case {
    const char* file;
    std::string line;
  } cases[] = {
      {"sr_zeb.dat", "ERROR : can't open file READ_SCORES"},
      {"zeb_rx.hlp", "ERROR : can't open file HELP_FILE"},
      {"zebr03.dat", "ERROR : can't open file READ_FILE"},
      {"zebr03.p1", "ERROR : can't open file PAR_FILE"},
  };
  for (const Case& c : cases) {
    script.clear();
    screen.out.clear();
    begin(keys::kF1, keys::kF5);
    load_script();
    // Removed after load_script(), with the program then called directly, so that the file is
    // still gone when its reader looks for it. The other files must be in place for each case, or
    // an earlier reader would end the run first.
    std::filesystem::remove(dir.path() + "/" + c.file);
    EXPECT_EQ(platform::run_to_exit(explain_mode::run), EXIT_FATAL) << c.file;
    EXPECT_EQ(screen.out.substr(0, screen.out.find('\n')), c.line) << c.file;
  }
}

}  // namespace
}  // namespace explain_testing
