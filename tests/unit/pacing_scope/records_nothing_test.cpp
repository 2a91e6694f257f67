// Only Test Mode records time per question: a Tutorial or Explanation Mode
// run leaves the time file as it was, and makes none where there is none.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "explain/zeb_rx.h"
#include "formats/score_file.h"
#include "formats/time_file.h"
#include "platform/memory_backend.h"
#include "tests/support/content_files.h"
#include "tests/support/score_files.h"
#include "tests/support/temp_dir.h"
#include "tutorial/zeb_rt.h"
#include "windows/windows.h"

namespace {

struct ProgramCase {
  const char* what;
  const char* help;
  void (*program)();
  int status;  // of the score file the run starts from
  // The run's keys after the help page, with time passing between them.
  std::function<void(platform::MemoryBackend&)> keys;
  const char* status_after;  // the score file's status line after the run
};

void PrintTo(const ProgramCase& c, std::ostream* out) {
  *out << c.what;
}

class RecordsNothing : public ::testing::TestWithParam<ProgramCase> {
 protected:
  void SetUp() override {
    for (const std::string& name :
         testing_support::question_program_files(GetParam().help)) {
      dir.copy_data(name);
    }
    dir.write(kScoreFileName,
              testing_support::score_file_text(
                  {GetParam().status == 4 ? std::string(40, '1') : "",
                   GetParam().status == 4 ? 300 : 2100, GetParam().status, 99,
                   "Ann Lee"}));
  }
  int run() {
    screen.key(keys::kSpace);
    GetParam().keys(screen);
    int code = platform::run_to_exit(GetParam().program);
    reset_windows();
    return code;
  }

  platform::MemoryBackend screen;
  testing_support::TempDir dir;
};

TEST_P(RecordsNothing, LeavesTheTimeFileAsItWas) {
  const std::string times = "7\r\n8\r\n";
  dir.write(kTimeFileName, times);
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_EQ(dir.read(kTimeFileName), times);
  // The run did its work: Tutorial Mode stored its answer.
  EXPECT_EQ(testing_support::parse_scores(dir.read(kScoreFileName)).status,
            GetParam().status_after);
}

TEST_P(RecordsNothing, MakesNoTimeFile) {
  EXPECT_EQ(run(), EXIT_NORMAL);
  EXPECT_FALSE(dir.exists(kTimeFileName));
}

INSTANTIATE_TEST_SUITE_P(
    Programs,
    RecordsNothing,
    ::testing::Values(
        ProgramCase{"Tutorial", "zeb_rt.hlp", tutorial::run, 0,
                    [](platform::MemoryBackend& s) {
                      s.wait_seconds(30).keys("b").wait_seconds(20);
                      s.key(keys::kEsc);
                    },
                    "5"},
        ProgramCase{"Explanation", "zeb_rx.hlp", explain_mode::run, 4,
                    [](platform::MemoryBackend& s) {
                      s.scan(keys::kF1).wait_seconds(30).key(keys::kSpace);
                      s.wait_seconds(20).key(keys::kEsc).key(keys::kEsc);
                    },
                    "4"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
