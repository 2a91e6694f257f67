#include "test/clock.h"

#include <cstdio>

#include "content/question_file.h"
#include "platform/platform.h"
#include "test/status_window.h"
#include "test/test_state.h"
#include "windows/windows.h"

namespace test_mode {

TestClock test_clock;

void reset_clock() {
  test_clock = TestClock{0, 0, 1, 0};
}

void start_clock() {
  test_clock.now = platform::now_seconds();
  test_clock.deadline = test_clock.now + state.score.seconds_left;
}

void give_back_time(const std::function<void()>& work) {
  int64_t started = platform::now_seconds();
  work();
  test_clock.deadline += platform::now_seconds() - started;
}

void load_question_file(int passage) {
  give_back_time(
      [passage] { READ_FILE(*state.questions, question_file_name(passage)); });
}

void format_clock(char* text, int seconds) {
  std::snprintf(text, kClockTextSize, "%s %2d%s%02d\n",
                "TIME LEFT:", seconds / 60, ":", seconds % 60);
}

bool clock_poll() {
  test_clock.now = platform::now_seconds();
  if (test_clock.now > test_clock.deadline) {
    test_clock.expired = 1;
    // The seconds of the poll before stay as they were.
    save_scores();
    SHOW_STATUS(kStatusTimeExpired, "");
    return true;
  }
  state.score.seconds_left =
      static_cast<int16_t>(test_clock.deadline - test_clock.now);
  if (test_clock.shown == 1) {
    char text[kClockTextSize];
    format_clock(text, state.score.seconds_left);
    WINDOW_XY(0, kClockRow, kClockCol);
    WINDOW_PUTS(0, text, 12);
  }
  return false;
}

namespace {

// Milliseconds from now to the start of the next whole second.
int ms_to_next_second() {
  int64_t ms = platform::now_ms() % 1000;
  if (ms < 0) {
    ms += 1000;
  }
  return static_cast<int>(1000 - ms);
}

}  // namespace

bool clock_until_key() {
  while (GET_KEY(1) == 0) {
    if (clock_poll()) {
      return false;
    }
    // Sleeps in the key wait: an idle test costs next to no processor time,
    // and the clock line changes as soon as the second does.
    platform::wait_key_for(ms_to_next_second());
  }
  return true;
}

void toggle_clock() {
  test_clock.shown = static_cast<int16_t>(-test_clock.shown);
  if (test_clock.shown < 0) {
    WINDOW_XY(0, kClockRow, kClockCol);
    WINDOW_PUTS(0, "                ", 7);
  }
}

void show_time_status() {
  state.score.seconds_left =
      static_cast<int16_t>(test_clock.deadline - test_clock.now);
  char text[kClockTextSize];
  format_clock(text, state.score.seconds_left);
  SHOW_STATUS(kStatusTime, text);
}

void settle_clock() {
  int64_t now = platform::now_seconds();
  if (now > test_clock.deadline) {
    test_clock.expired = 1;
    state.score.seconds_left = 0;
  } else {
    state.score.seconds_left = static_cast<int16_t>(test_clock.deadline - now);
  }
}

}  // namespace test_mode
