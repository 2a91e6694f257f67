#include "test_mode/pacing.h"

#include <algorithm>

#include "platform/platform.h"
#include "test_mode/clock.h"

namespace test_mode {

QuestionTimes question_times;

namespace {

int on_screen = 0;     // question number, 0 for none
int64_t counted_left;  // test seconds left at the last count

// Test seconds left at this moment: the clock's own measure, so a question
// file's load time, which the clock gives back, is nobody's, and the times
// of a sitting add up to the test time it used.
int64_t left_now() {
  return std::max<int64_t>(test_clock.deadline - platform::now_seconds(), 0);
}

void count() {
  int64_t left = left_now();
  int64_t used = counted_left - left;
  if (on_screen >= 1 && on_screen <= kQuestionCount && used > 0) {
    int32_t& seconds = question_times.seconds[on_screen - 1];
    seconds =
        static_cast<int32_t>(std::min<int64_t>(seconds + used, kTestSeconds));
  }
  counted_left = left;
}

}  // namespace

void start_pacing() {
  question_times = read_time_file(kTimeFileName);
  on_screen = 0;
  counted_left = left_now();
}

void question_shown(int number) {
  count();
  on_screen = number;
}

void save_times() {
  count();
  write_time_file(question_times);
}

}  // namespace test_mode
