// The attempt history that Clear Score File keeps: an exact copy of every
// score file with an answer, none of one without, and no clear when the copy
// cannot be made.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "clear/history.h"
#include "clear/zr_set.h"
#include "formats/score_file.h"
#include "platform/memory_backend.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utc_zone.h"
#include "windows/windows.h"

namespace {

using testing_support::TempDir;

// 1,000,000,000 s, the memory backend's clock, in UTC.
const std::string kFirstCopy = "history/2001-09-09T01-46-40.dat";

// Twenty answers of code 1, twenty of 0, and status 1: a file that has to be kept. It is 69 bytes
// long, which matters to the file size limit test.
const std::string kAnswered = "Old Name\r\n1234\r\n1234\r\n1\r\n99\r\n" +
                              std::string(20, '1') + std::string(20, '0');
// What a clear for "Kim" leaves: 2100 seconds (35 minutes) twice, status 0 and forty zero answers.
const std::string kCleared =
    "Kim\r\n2100\r\n2100\r\n0\r\n99\r\n" + std::string(40, '0');

// The names in the history folder; the temporary copy included if left.
std::set<std::string> history_files(const TempDir& dir) {
  std::set<std::string> names;
  // With the error_code overload a missing folder gives an empty set instead of an exception.
  std::error_code ignored;
  for (const auto& entry :
       std::filesystem::directory_iterator(dir.path() + "/history", ignored)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Runs the whole of Clear Score File against a real folder. The keys are queued before the run,
// and the files, the exit code and the error listing are read after it. Every test sets up its own
// old score file, since the fixture writes none.
class History : public ::testing::Test {
 protected:
  // Clears the score file for the name "Kim".
  int clear_for_kim() {
    // 'y' answers the question whether to clear, "Kim" fills the name field and Enter ends it.
    screen.keys("yKim").key(keys::kEnter);
    return platform::run_to_exit(clear::run);
  }
  std::string listing_line() const {
    // If there is no newline, npos + 1 wraps to 0 and the result is an empty string, so a
    // comparison with an expected line fails cleanly.
    return screen.out.substr(0, screen.out.find('\n') + 1);
  }

  platform::MemoryBackend screen;
  TempDir dir;

 private:
  // The copies' names come from the local time of a fixed clock.
  testing_support::UtcZone utc_;
};

TEST_F(History, ClearedFileWithAnswersLeavesAnExactCopyWithItsTime) {
  dir.write(kScoreFileName, kAnswered);
  // Fifty hours back, so that a copy stamped with the time of the clear could not pass for one
  // that took over the file's own time.
  const std::filesystem::file_time_type written =
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(50);
  std::filesystem::last_write_time(dir.path() + "/sr_zeb.dat", written);
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kFirstCopy), kAnswered);
  EXPECT_EQ(std::filesystem::last_write_time(dir.path() + "/" + kFirstCopy),
            written);
  // substr(8) drops "history/". Comparing the whole set also shows that no temporary copy stays
  // behind.
  EXPECT_EQ(history_files(dir), std::set<std::string>{kFirstCopy.substr(8)});
  EXPECT_EQ(dir.read(kScoreFileName), kCleared);
}

// "-" is needed beside "" because no score file and an empty one are separate cases.
struct OldFile {
  const char* what;
  std::string bytes;  // the old score file; "-" for none
  bool kept;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the short label instead
// of the bytes of the struct.
void PrintTo(const OldFile& c, std::ostream* out) {
  *out << c.what;
}

class WhatIsKept : public History,
                   public ::testing::WithParamInterface<OldFile> {};

// The score file ends up cleared in every case; only the copy depends on what the old file held.
// For a file not worth keeping, even the history folder must not appear.
TEST_P(WhatIsKept, OnlyAFileWithAnAnswerOrAStartedMode) {
  const OldFile& c = GetParam();
  if (c.bytes != "-") {
    dir.write(kScoreFileName, c.bytes);
  }
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL) << c.what;
  EXPECT_EQ(dir.read(kScoreFileName), kCleared) << c.what;
  if (c.kept) {
    EXPECT_EQ(dir.read(kFirstCopy), c.bytes) << c.what;
  } else {
    EXPECT_FALSE(dir.exists("history")) << c.what << ": no folder made";
  }
}

// Each kept row has a status other than 0, even where the answers are all zero or absent. The rows
// with status 0 hold no answer, as non-digits count as 0. The LF rows show that such files are
// understood and copied without changing their line ends.
INSTANTIATE_TEST_SUITE_P(
    Table,
    WhatIsKept,
    ::testing::Values(
        OldFile{"no score file", "-", false},
        OldFile{"an empty file", "", false},
        OldFile{"a cleared file", kCleared, false},
        OldFile{"no answer line", "Ann\r\n2100\r\n2100\r\n0\r\n99\r\n", false},
        OldFile{"status 0, only non-digits, read as 0",
                "Ann\n1\n1\n0\n99\nxx??", false},
        OldFile{"a test started, only non-digits", "Ann\n1\n1\n1\n99\nxx??",
                true},
        OldFile{"a test whose time ran out before any answer",
                "Ann\r\n0000\r\n0000\r\n4\r\n99\r\n" + std::string(40, '0'),
                true},
        OldFile{"a tutorial started, no answer line",
                "Ann\n2100\n2100\n5\n99\n", true},
        OldFile{"one skipped question",
                "Ann\n1\n1\n1\n99\n" + std::string(39, '0') + "9", true},
        OldFile{"LF line ends kept as they are",
                "Ann\n754\n754\n4\n99\n" + std::string(40, '2'), true}));

// Whoever may read the copy may read the score file: its mode is the
// file's, not the one a new file would get.
TEST_F(History, TheCopyTakesTheScoreFilesMode) {
  // With the mask of 022, a file created with 0666 would come out as 0644. The modes 0600 and 0640
  // therefore tell a copied mode from a default one.
  for (mode_t mode : {0600, 0640, 0644}) {
    dir.write(kScoreFileName, kAnswered);
    ::chmod(kScoreFileName, mode);
    // The old mask is put back before the first ASSERT, which would leave the test at once and let
    // the changed mask reach later tests.
    mode_t old_mask = ::umask(022);
    int code = clear_for_kim();
    ::umask(old_mask);
    ASSERT_EQ(code, EXIT_NORMAL);
    struct stat info = {};
    ASSERT_EQ(::stat(kFirstCopy.c_str(), &info), 0);
    // The mask 07777 drops the file type bits, which stat returns in the same field.
    EXPECT_EQ(info.st_mode & 07777, mode);
    // The clock stands still between passes, so without this the next copy would get the suffix -2
    // and kFirstCopy would still be the earlier one.
    std::filesystem::remove_all(dir.path() + "/history");
  }
}

// A clear cut short leaves its temporary copy in history/: the next clear
// removes it, and keeps the dated copies.
TEST_F(History, LeftoversOfAClearCutShortAreRemoved) {
  // The folder starts with one temporary name and one dated name. Only the dated one may survive
  // beside the new copy.
  std::filesystem::create_directory(dir.path() + "/history");
  dir.write("history/.copy.Xy12Zw", kAnswered);
  dir.write("history/2001-01-01T00-00-00.dat", kAnswered);
  dir.write(kScoreFileName, kAnswered);
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  EXPECT_EQ(
      history_files(dir),
      (std::set<std::string>{"2001-01-01T00-00-00.dat", kFirstCopy.substr(8)}));
}

// Nothing moves the backend's clock between the two clears, so both want the same name. The second
// must take "-2" and leave the first copy's bytes alone.
TEST_F(History, TwoClearsInOneSecondKeepBoth) {
  dir.write(kScoreFileName, kAnswered);
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  const std::string second =
      "Second\r\n0100\r\n0100\r\n4\r\n99\r\n" + std::string(40, '3');
  dir.write(kScoreFileName, second);
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kFirstCopy), kAnswered);
  EXPECT_EQ(dir.read("history/2001-09-09T01-46-40-2.dat"), second);
  EXPECT_EQ(history_files(dir).size(), 2u);
}

TEST_F(History, ACopyInALaterSecondTakesThatSecondsName) {
  dir.write(kScoreFileName, kAnswered);
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  dir.write(kScoreFileName, kAnswered);
  // The clock counts milliseconds: 61,000 is 61 seconds, which takes 01:46:40 to 01:47:41. The new
  // second is free, so the name has no suffix.
  screen.clock_ms += 61'000;
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  EXPECT_EQ(dir.read("history/2001-09-09T01-47-41.dat"), kAnswered);
}

TEST_F(History, ALinkUnderAFreeNameIsPassedOverNeverFollowed) {
  dir.write(kScoreFileName, kAnswered);
  std::filesystem::create_directory(dir.path() + "/history");
  // The link dangles: its target, outside.dat in the test folder, does not exist. A check that
  // follows links would take the name for free, and a write through it would create the target.
  // The copy has to go to "-2" instead.
  std::filesystem::create_symlink("../outside.dat",
                                  dir.path() + "/" + kFirstCopy);
  EXPECT_EQ(clear_for_kim(), EXIT_NORMAL);
  EXPECT_EQ(dir.read("history/2001-09-09T01-46-40-2.dat"), kAnswered);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() + "/" + kFirstCopy));
  EXPECT_FALSE(dir.exists("outside.dat"));
}

// A plain file holds the folder's name, so no copy can be made. The clear must then end before it
// touches the score file, or the answers would be lost.
TEST_F(History, AHistoryThatIsNoFolderStopsTheClear) {
  dir.write(kScoreFileName, kAnswered);
  dir.write("history", "not a folder");
  EXPECT_EQ(clear_for_kim(), EXIT_FATAL);
  EXPECT_EQ(listing_line(), "ERROR : can't open file SAVE_HISTORY\n");
  EXPECT_EQ(dir.read(kScoreFileName), kAnswered);
}

TEST_F(History, AReadOnlyHistoryFolderStopsTheClear) {
  // Permission bits do not hold back the superuser, so the expected failure would not come about.
  if (geteuid() == 0) {
    GTEST_SKIP() << "the superuser writes into read-only folders";
  }
  dir.write(kScoreFileName, kAnswered);
  std::filesystem::create_directory(dir.path() + "/history");
  ::chmod((dir.path() + "/history").c_str(), 0555);
  // EXPECT and not ASSERT: a failure here must still reach the chmod below that makes the folder
  // writable again.
  EXPECT_EQ(clear_for_kim(), EXIT_FATAL);
  ::chmod((dir.path() + "/history").c_str(), 0755);
  EXPECT_EQ(listing_line(), "ERROR : can't open file SAVE_HISTORY\n");
  EXPECT_EQ(dir.read(kScoreFileName), kAnswered);
}

TEST_F(History, AFailedWriteStopsTheClearAndLeavesNoPartCopy) {
  dir.write(kScoreFileName, kAnswered);
  // A file size limit below the copy's size makes its write fail.
  int code = testing_support::under_file_size_limit(
      10, [&] { return clear_for_kim(); });
  EXPECT_EQ(code, EXIT_FATAL);
  // Here the copy could be opened but not filled, hence the I/O error where the two tests above
  // get "can't open".
  EXPECT_EQ(listing_line(), "ERROR : I/O error SAVE_HISTORY\n");
  EXPECT_EQ(dir.read(kScoreFileName), kAnswered);
  // The folder itself may stay, but neither a dated nor a temporary copy may be in it.
  EXPECT_TRUE(history_files(dir).empty());
}

// The copy is made only once a name has been entered, so giving up halfway leaves no trace.
TEST_F(History, EscDuringTheNameKeepsNoCopy) {
  dir.write(kScoreFileName, kAnswered);
  screen.keys("yKi").key(keys::kEsc);
  EXPECT_EQ(platform::run_to_exit(clear::run), EXIT_NORMAL);
  EXPECT_FALSE(dir.exists("history"));
  EXPECT_EQ(dir.read(kScoreFileName), kAnswered);
}

TEST_F(History, NamesAreTheLocalSecondWithASuffixFromTheSecondCopy) {
  EXPECT_EQ(clear::history_name(1'000'000'000, 1), "2001-09-09T01-46-40.dat");
  EXPECT_EQ(clear::history_name(1'000'000'000, 2), "2001-09-09T01-46-40-2.dat");
  EXPECT_EQ(clear::history_name(1'000'000'000, 12),
            "2001-09-09T01-46-40-12.dat");
  // Five hours west of UTC, 01:46:40 becomes 20:46:40 on the day before. The fixture's UtcZone
  // restores the zone afterwards.
  setenv("TZ", "EST5", 1);
  tzset();
  EXPECT_EQ(clear::history_name(1'000'000'000, 1), "2001-09-08T20-46-40.dat");
}

}  // namespace
