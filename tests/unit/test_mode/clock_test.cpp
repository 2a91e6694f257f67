// The test clock: its line, the poll on the change of the second, F7 and
// F8, the load time given back, the deadline passing, and the seconds left
// that the score file keeps.
#include <ostream>
#include <string>

#include "test_mode/clock.h"
#include "test_mode/status_window.h"
#include "tests/unit/test_mode/test_mode_fixture.h"

namespace test_mode_testing {
namespace {

using Clock = TestModeFixture;

// A number of seconds and the exact line format_clock must write for it, newline included.
struct TextCase {
  int seconds;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.seconds << " s";
}

// format_clock works on a buffer alone, so these cases need no screen or score file.
class ClockText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ClockText, MinutesAndSeconds) {
  // The caller owns the buffer, and kClockTextSize is the size format_clock is given to work with
  // here.
  char text[test_mode::kClockTextSize];
  test_mode::format_clock(text, GetParam().seconds);
  // EXPECT_STREQ compares the characters; EXPECT_EQ would compare two pointers.
  EXPECT_STREQ(text, GetParam().text);
}

// Minutes are padded with a space and seconds with a zero, so 65 gives " 1:05". The line therefore
// keeps its width as the minutes drop to one digit, and a redraw covers the old text.
INSTANTIATE_TEST_SUITE_P(Table,
                         ClockText,
                         ::testing::Values(TextCase{2100, "TIME LEFT: 35:00\n"},
                                           TextCase{1500, "TIME LEFT: 25:00\n"},
                                           TextCase{65, "TIME LEFT:  1:05\n"},
                                           TextCase{59, "TIME LEFT:  0:59\n"},
                                           TextCase{0, "TIME LEFT:  0:00\n"}));

TEST_F(Clock, TheLineChangesWithTheSecond) {
  // Started 700 ms into a second: the next second begins 300 ms later.
  screen.clock_ms += 700;
  // 700 + 299 = 999 ms is still inside the second in which the test started, so nothing is taken
  // off yet.
  start().wait_ms(299);
  run_until_waiting();
  EXPECT_EQ(clock_text(), "TIME LEFT: 35:00");
  // One millisecond more reaches the next second, and the line drops by one although far less than
  // a second has passed.
  start().wait_ms(300);
  run_until_waiting();
  EXPECT_EQ(clock_text(), "TIME LEFT: 34:59");
  // 2100 - 65 = 2035 seconds, which is 33:55.
  start().wait_seconds(65);
  run_until_waiting();
  EXPECT_EQ(clock_text(), "TIME LEFT: 33:55");
}

TEST_F(Clock, AnIdleMinuteCountsDownSixtySeconds) {
  // A key that comes with the change of a second is taken before the poll,
  // so the scripts here let the keys come half a second later.
  start().wait_ms(60'500);
  run_until_waiting();
  // The poll also keeps the remaining seconds in the score record, 2100 - 60 = 2040, and not just
  // on the screen.
  EXPECT_EQ(question::sitting.score.seconds_left, 2040);
  EXPECT_EQ(clock_text(), "TIME LEFT: 34:00");
}

TEST_F(Clock, F7TwiceBlanksThenDrawsAgain) {
  start().key(platform::scan_key(keys::kF7));
  run_until_waiting();
  // 16 is the length of "TIME LEFT: 35:00", so the whole line must be blank.
  EXPECT_EQ(clock_text(), std::string(16, ' '));
  EXPECT_EQ(screen.attr_at(kClockRow, kClockCol), 7);
  // Hidden, the clock stays blank while the seconds go by.
  start().key(platform::scan_key(keys::kF7)).wait_seconds(5);
  run_until_waiting();
  EXPECT_EQ(clock_text(), std::string(16, ' '));

  // Each run begins with the clock showing, so it takes two presses in the same script to hide it
  // and bring it back.
  start().key(platform::scan_key(keys::kF7)).key(platform::scan_key(keys::kF7));
  run_until_waiting();
  EXPECT_EQ(clock_text(), "TIME LEFT: 35:00");
  EXPECT_EQ(screen.attr_at(kClockRow, kClockCol), 12);
}

// Answer codes as a digit string, with the three totals count_answers must return for them.
struct CountCase {
  const char* what;
  std::string answers;
  int viewed, answered, skipped;
};

void PrintTo(const CountCase& c, std::ostream* out) {
  *out << c.what;
}

class Counts : public ::testing::TestWithParam<CountCase> {};

TEST_P(Counts, AnsweredAreCodes1To5AndSkippedAre9) {
  const CountCase& c = GetParam();
  // The braces set every answer to 0, so questions past the end of the digit string count as not
  // yet viewed.
  ScoreRecord record{};
  for (size_t i = 0; i < c.answers.size(); ++i) {
    record.answers[i] = static_cast<int16_t>(c.answers[i] - '0');
  }
  test_mode::AnswerCounts counts = test_mode::count_answers(record);
  EXPECT_EQ(counts.viewed, c.viewed) << c.what;
  EXPECT_EQ(counts.answered, c.answered) << c.what;
  EXPECT_EQ(counts.skipped, c.skipped) << c.what;
}

// A code adds to viewed when it is 1 to 5 or 9, so viewed equals answered plus skipped in each
// row. In "5678" just the 5 counts, giving 1, 1, 0. In "1020304" the zeros are passed over without
// ending the count, giving 4.
INSTANTIATE_TEST_SUITE_P(
    Table,
    Counts,
    ::testing::Values(CountCase{"none", "", 0, 0, 0},
                      CountCase{"three and one skipped", "1239", 4, 3, 1},
                      CountCase{"5 counts, 6 to 8 do not", "5678", 1, 1, 0},
                      CountCase{"all skipped", std::string(40, '9'), 40, 0, 40},
                      CountCase{"gaps", "1020304", 4, 4, 0}));

TEST_F(Clock, F8ShowsTheTimeAndTheCounts) {
  write_scores(score_file("1239"));
  // 2100 - 75 = 2025 seconds, shown as 33:45. The extra half second keeps F8 off the moment the
  // second changes.
  start().wait_ms(75'500).key(platform::scan_key(keys::kF8));
  run_until_waiting();
  // The first picture holds the text and the second the attributes, with a letter under each cell
  // whose colour is named. The two must line up row by row.
  EXPECT_TRUE(screen_is(screen, R"(
╔═════════════════ SESSION STATUS ══════════════════╗
║                                                   ║
║                 TIME LEFT: 33:45                  ║
║               Questions viewed        4           ║
║               Questions answered      3           ║
║               Questions skipped       1           ║
║                                                   ║
║               <SPACE BAR> CONTINUE                ║
╚═══════════════════════════════════════════════════╝
)",
                        R"(


                  RRRRRRRRRRRRRRRR
               MMMMMMMMMMMMMMMMMMMMMMMMMM
               MMMMMMMMMMMMMMMMMMMMMMMMMM
               MMMMMMMMMMMMMMMMMMMMMMMMMM



)",
                        kStatusBox));

  // Space closes the window and the question is back as it was.
  write_scores(score_file("1239"));
  // The 'a' has to be swallowed by the window. If it reached the question, code 1 would be stored
  // for question 5 and question 6 would be on screen.
  start().key(platform::scan_key(keys::kF8)).key('a').key(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(screen.find_row("SESSION STATUS"), -1);
  EXPECT_EQ(question_on_screen(), 5);
  EXPECT_EQ(answer(5), 0);
}

// Twelve 2s and two 9s give 12 answered, 2 skipped and 14 viewed. The numbers end in the same
// column as the one-digit ones above, so just these three rows are compared.
TEST_F(Clock, F8CountsTwoDigitsRightAligned) {
  write_scores(score_file(std::string(12, '2') + "99"));
  start().key(platform::scan_key(keys::kF8));
  run_until_waiting();
  EXPECT_TRUE(screen_text_is(screen, R"(
║               Questions viewed       14           ║
║               Questions answered     12           ║
║               Questions skipped       2           ║
)",
                             kStatusCounts));
}

// Works on the clock functions directly, without running the program.
TEST_F(Clock, LoadTimeIsGivenBack) {
  test_mode::reset_clock();
  // This has to come before start_clock, which sets the deadline to the current second plus
  // seconds_left.
  question::sitting.score.seconds_left = 100;
  test_mode::start_clock();
  int64_t deadline = test_mode::test_clock.deadline;
  EXPECT_EQ(deadline, platform::now_seconds() + 100);
  // give_back_time runs the function it is passed and moves the deadline on by the time that took.
  // Here the callback advances the fake clock by 3000 ms, so the deadline moves 3 seconds.
  test_mode::give_back_time([this] { screen.clock_ms += 3000; });
  EXPECT_EQ(test_mode::test_clock.deadline, deadline + 3);
  // A callback that takes no time must leave the deadline alone.
  test_mode::give_back_time([] {});
  EXPECT_EQ(test_mode::test_clock.deadline, deadline + 3);
}

// A run that starts with a given number of seconds, waits, and leaves with Esc.
struct StoredCase {
  const char* what;
  int seconds;  // in the score file at start
  bool hidden;  // F7 before the wait
  int wait;
  // Four digits with leading zeros, as written on both time lines.
  const char* stored;
};

void PrintTo(const StoredCase& c, std::ostream* out) {
  *out << c.what;
}

class StoredAfterEsc : public TestModeFixture,
                       public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredAfterEsc, LinesTwoAndThreeHoldTheSecondsLeft) {
  const StoredCase& c = GetParam();
  write_scores(score_file("", c.seconds));
  start();
  // Hiding the clock must not stop the count, so a row with F7 pressed expects the same result as
  // one without.
  if (c.hidden) {
    screen.key(platform::scan_key(keys::kF7));
  }
  // The added half second puts Esc between two changes of the second, so the last poll has already
  // stored the new value.
  screen.wait_ms(c.wait * 1000 + 500).key(keys::kEsc);
  // run() plays the script to the program's end and returns its exit code, while
  // run_until_waiting() stops at a wait for input.
  EXPECT_EQ(run(), EXIT_NORMAL) << c.what;
  WrittenScores s = scores();
  EXPECT_EQ(s.line2, c.stored) << c.what;
  EXPECT_EQ(s.line3, c.stored) << c.what;
  EXPECT_EQ(s.status, "1") << c.what;
  EXPECT_EQ(s.reserved, "99") << c.what;
}

// Values above 2100 are cut to 2100 on reading, so 9999 with 9 seconds gone gives 2091, and 32767
// with 7 gone gives 2093. In the last row the count has reached 0, yet the status is still 1: time
// expires one second after 0:00 appears.
INSTANTIATE_TEST_SUITE_P(
    Table,
    StoredAfterEsc,
    ::testing::Values(
        StoredCase{"ten minutes", 2100, false, 600, "1500"},
        StoredCase{"ten minutes, clock hidden", 2100, true, 600, "1500"},
        StoredCase{"at once", 2100, false, 0, "2100"},
        StoredCase{"under a thousand", 754, false, 4, "0750"},
        StoredCase{"more than 35 minutes read as 35", 9999, false, 9, "2091"},
        StoredCase{"the 16-bit top read as 35 minutes", 32767, false, 7,
                   "2093"},
        StoredCase{"the last second", 1, false, 1, "0000"}));

TEST_F(Clock, DifferingLinesUseLine3) {
  // The lines of the file are the name, the seconds twice, the status, the reserved number and the
  // 40 answers. The two time lines differ here to show which one is read, and leaving writes the
  // value used to both.
  write_scores("Test Student\r\n0300\r\n1200\r\n1\r\n99\r\n" +
               std::string(40, '0'));
  start().key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().line2, "1200");
  EXPECT_EQ(scores().line3, "1200");
}

// The reserved number as it is put into the file, and the two digits that must come back.
struct ReservedCase {
  int reserved;
  const char* stored;
};

void PrintTo(const ReservedCase& c, std::ostream* out) {
  *out << "reserved " << c.reserved;
}

class Reserved : public TestModeFixture,
                 public ::testing::WithParamInterface<ReservedCase> {};

TEST_P(Reserved, KeptThroughRuns) {
  write_scores(score_file("", 2100, 0, GetParam().reserved));
  // Each round starts from the file the round before it wrote, so a change to the number in either
  // reading or writing would show.
  for (int run_number = 0; run_number < 3; ++run_number) {
    start().keys("s").key(keys::kEsc);
    EXPECT_EQ(run(), EXIT_NORMAL);
    EXPECT_EQ(scores().reserved, GetParam().stored);
  }
  // Each run resumes one question further on and skips it, so three runs leave three 9s.
  EXPECT_EQ(scores().answers, "999" + std::string(37, '0'));
}

INSTANTIATE_TEST_SUITE_P(Table,
                         Reserved,
                         ::testing::Values(ReservedCase{99, "99"},
                                           ReservedCase{7, "07"},
                                           ReservedCase{0, "00"}));

TEST_F(Clock, DeadlinePassingWhileHelpIsOpen) {
  write_scores(score_file("12", 30));
  // The last poll before F1 leaves 30 - 10 = 20 seconds. No poll happens while help is open, so
  // the minute spent there is noticed after Space closes it.
  start().wait_ms(10'500).key(platform::scan_key(keys::kF1)).wait_seconds(60);
  screen.key(keys::kSpace);
  run_until_waiting();
  EXPECT_EQ(message(), "                  -TIME EXPIRED-  ");
  EXPECT_EQ(screen.text_at(23, 26, 20), "<SPACE BAR> CONTINUE");
  // Written before the message: status 4 with the seconds of the poll
  // before help opened.
  WrittenScores s = scores();
  EXPECT_EQ(s.status, "4");
  // The file keeps 20 and not 0, because the poll that finds the deadline passed leaves the stored
  // seconds as they were.
  EXPECT_EQ(s.line2, "0020");
  EXPECT_EQ(s.answers, "12" + std::string(38, '0'));

  write_scores(score_file("12", 30));
  start().wait_ms(10'500).key(platform::scan_key(keys::kF1)).wait_seconds(60);
  // The poll after help finds the deadline passed before taking keys that
  // come later; these are ignored by the box until its Space bar.
  screen.key(keys::kSpace).wait_ms(1).key('a').key(keys::kEsc);
  screen.key(keys::kSpace);
  // Of the keys after the wait, 'a' and Esc do nothing in the box and the last Space ends the run.
  // Had 'a' reached question 3, the answers would begin "121".
  EXPECT_EQ(run(), EXIT_NORMAL);
  s = scores();
  EXPECT_EQ(s.status, "4");
  EXPECT_EQ(s.line3, "0020");
  // The question on screen keeps its code.
  EXPECT_EQ(s.answers, "12" + std::string(38, '0'));
}

// A file with 0 seconds still opens the question. The clock stands at 0:00 for a full second
// before time expires: 999 ms is too short and 1 second is enough.
TEST_F(Clock, StartWithNoSecondsLeft) {
  write_scores(score_file("", 0));
  start();
  run_until_waiting();
  EXPECT_EQ(clock_text(), "TIME LEFT:  0:00");
  EXPECT_EQ(scores().status, "1");  // not written yet

  start().wait_ms(999);
  run_until_waiting();
  EXPECT_EQ(clock_text(), "TIME LEFT:  0:00");

  start().wait_seconds(1);
  run_until_waiting();
  EXPECT_EQ(message(), "                  -TIME EXPIRED-  ");
  EXPECT_EQ(scores().status, "4");
  // A second has passed beyond the deadline, but the stored value stays at 0 and does not go
  // negative.
  EXPECT_EQ(scores().line2, "0000");

  write_scores(score_file("", 0));
  start().wait_seconds(1).key(keys::kSpace);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().status, "4");
}

TEST_F(Clock, TimeRunningOutDuringTheReview) {
  write_scores(score_file(std::string(39, '3'), 100));
  // 'f' answers question 40 with code 1, Space starts the review at question 1, and 'a' changes
  // its 3 to 1. Waiting 101.5 seconds passes the 100-second deadline by more than the one second
  // needed, and the last Space closes the expiry box.
  start().keys("f").key(keys::kSpace).keys("a").wait_ms(101'500);
  screen.key(keys::kSpace);
  EXPECT_EQ(run(), EXIT_NORMAL);
  WrittenScores s = scores();
  EXPECT_EQ(s.status, "4");
  EXPECT_EQ(s.line2, "0000");
  EXPECT_EQ(s.answers, "1" + std::string(38, '3') + "1");
}

// Leaving with Esc writes 4 when question 40 has a code and 1 when it has none. Expiry writes 4
// even here, where no question has been answered.
TEST_F(Clock, ExpiryWritesStatus4WhateverQuestion40Holds) {
  write_scores(score_file("", 5));
  // 5 seconds are left and expiry comes one second after 0:00, at 6 seconds, so 6.5 is enough.
  start().wait_ms(6'500).key(keys::kSpace);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores().status, "4");
  EXPECT_EQ(scores().answers, std::string(40, '0'));
}

}  // namespace
}  // namespace test_mode_testing
