// The time file goes with the score file when Clear Score File clears it:
// kept beside the score copy under the same time stamp, and cleared.
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "clear/zr_set.h"
#include "formats/score_file.h"
#include "formats/time_file.h"
#include "platform/memory_backend.h"
#include "tests/support/skill_files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utc_zone.h"
#include "windows/windows.h"

namespace {

using testing_support::TempDir;

// 1,000,000,000 s, the memory backend's clock, in UTC.
const std::string kStamp = "history/2001-09-09T01-46-40";

// Status 1 and twenty answers make this a score file that gets a copy.
const std::string kAnswered = "Old Name\r\n1234\r\n1234\r\n1\r\n99\r\n" +
                              std::string(20, '1') + std::string(20, '0');
// Status 0 and no answers: this one is cleared without a copy.
const std::string kUnanswered =
    "Old Name\r\n2000\r\n2000\r\n0\r\n99\r\n" + std::string(40, '0');

// Pairs a score file with a time file in one folder. Each test writes the files it needs, since
// SetUp only prepares the text of the time file.
class TimeHistory : public ::testing::Test {
 protected:
  // These seconds are not all zero, so a kept copy and a cleared file cannot be confused.
  void SetUp() override {
    times_ =
        testing_support::time_file_text(testing_support::fixture_seconds());
  }
  int clear_for_kim() {
    screen.keys("yKim").key(keys::kEnter);
    return platform::run_to_exit(clear::run);
  }
  // Built with the program's own writer, not the helper of the same name in testing_support, so it
  // is the exact form a cleared time file must have.
  std::string zero_times() const { return time_file_text(QuestionTimes{}); }

  platform::MemoryBackend screen;
  TempDir dir;
  std::string times_;

 private:
  // The copies' names come from the local time of a fixed clock.
  testing_support::UtcZone utc_;
};

// Both copies share one stem and differ only in their ending, which is how a score copy and its
// times are matched later.
TEST_F(TimeHistory, KeptBesideTheScoreCopyThenCleared) {
  dir.write(kScoreFileName, kAnswered);
  dir.write(kTimeFileName, times_);
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kStamp + ".dat"), kAnswered);
  EXPECT_EQ(dir.read(kStamp + ".time"), times_);
  EXPECT_EQ(dir.read(kTimeFileName), zero_times());
}

TEST_F(TimeHistory, TheSecondCopyOfASecondTakesTheSameSuffix) {
  dir.write(kScoreFileName, kAnswered);
  dir.write(kTimeFileName, times_);
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  dir.write(kScoreFileName, kAnswered);
  // Two lines instead of forty: the copy has to be byte for byte, whatever the file holds.
  dir.write(kTimeFileName, "1\r\n2\r\n");
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kStamp + ".time"), times_);
  // The score copy of this second clear moves on to "-2", and the time copy must follow it, or it
  // would overwrite the first one.
  EXPECT_EQ(dir.read(kStamp + "-2.time"), "1\r\n2\r\n");
}

// Whether times are kept hangs on the score copy, but clearing them does not: old seconds must not
// carry over to the next student.
TEST_F(TimeHistory, NoScoreCopyNoTimeCopyButTheTimesAreCleared) {
  dir.write(kScoreFileName, kUnanswered);
  dir.write(kTimeFileName, times_);
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  EXPECT_FALSE(dir.exists("history"));
  EXPECT_EQ(dir.read(kTimeFileName), zero_times());
}

TEST_F(TimeHistory, NoTimeFileKeepsTheScoreCopyAlone) {
  dir.write(kScoreFileName, kAnswered);
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kStamp + ".dat"), kAnswered);
  EXPECT_FALSE(dir.exists(kStamp + ".time"));
  // The clear resets an existing time file but does not create one.
  EXPECT_FALSE(dir.exists(kTimeFileName));
}

// A folder stands under the time file's name. That must not stop the clear: the run ends normally
// and the score file starts with the new name.
TEST_F(TimeHistory, ATimeFileThatIsNoFileIsLeftAlone) {
  dir.write(kScoreFileName, kAnswered);
  std::filesystem::create_directory(dir.path() + "/" + kTimeFileName);
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  EXPECT_FALSE(dir.exists(kStamp + ".time"));
  EXPECT_EQ(dir.read(kScoreFileName).substr(0, 5), "Kim\r\n");
}

// Neither file is touched before the name is complete.
TEST_F(TimeHistory, EscDuringTheNameLeavesBothFiles) {
  dir.write(kScoreFileName, kAnswered);
  dir.write(kTimeFileName, times_);
  screen.keys("yKi").key(keys::kEsc);
  EXPECT_EQ(platform::run_to_exit(clear::run), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kTimeFileName), times_);
  EXPECT_EQ(dir.read(kScoreFileName), kAnswered);
  EXPECT_FALSE(dir.exists("history"));
}

}  // namespace
