// Every answer goes to the score file as it is given, with what Esc would
// write at that moment; a FATAL in the question loop saves first.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "tests/unit/test_mode/test_mode_fixture.h"

namespace test_mode_testing {
namespace {

using SavePerAnswer = TestModeFixture;

// Space then Enter: the mark on the first choice, taken (code 1).
std::string first_choices(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) {
    keys += " \r";
  }
  return keys;
}

TEST_F(SavePerAnswer, TheFileHoldsWhatEscWouldWriteAfterEachAnswer) {
  const int64_t started = screen.clock_ms;
  start().keys(first_choices(1)).wait_seconds(30).keys("s");
  run_until_waiting();
  const std::string saved = scores_text();
  EXPECT_EQ(scores().answers, "19" + std::string(38, '0'));
  EXPECT_EQ(scores().status, "1");
  // The seconds of the latest poll, one second before the key came.
  EXPECT_EQ(scores().line3, "2071");

  screen.clock_ms = started;
  write_scores(score_file(""));
  start().keys(first_choices(1)).wait_seconds(30).keys("s").key(keys::kEsc);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(scores_text(), saved);
}

ino_t score_file_inode() {
  struct stat st {};
  return ::stat(kScoreFileName, &st) == 0 ? st.st_ino : 0;
}

TEST_F(SavePerAnswer, StepsWithoutAnAnswerWriteNothing) {
  write_scores(score_file("1"));
  const ino_t before = score_file_inode();
  // Back from question 2 to question 1: no code is stored, so no save
  // replaces the file.
  start().key(scan(keys::kF3));
  run_until_waiting();
  EXPECT_EQ(question_on_screen(), 1);
  EXPECT_EQ(score_file_inode(), before);
}

TEST_F(SavePerAnswer, APassageFileFailingAfterTenAnswersKeepsThem) {
  std::remove("zebr02.p1");
  start().keys(first_choices(10));
  EXPECT_EQ(run(), EXIT_FATAL);
  EXPECT_NE(screen.out.find("ERROR : can't open file PAR_FILE"),
            std::string::npos);
  EXPECT_EQ(scores().answers, std::string(10, '1') + std::string(30, '0'));
  EXPECT_EQ(scores().status, "1");
  EXPECT_EQ(scores().line2, "2100");
}

TEST_F(SavePerAnswer, TheLastAnswerWritesStatus4) {
  write_scores(score_file(std::string(39, '2')));
  start().keys(first_choices(1));
  run_until_waiting();  // the end-of-test box waits
  EXPECT_EQ(scores().answers, std::string(39, '2') + "1");
  EXPECT_EQ(scores().status, "4");
}

}  // namespace
}  // namespace test_mode_testing
