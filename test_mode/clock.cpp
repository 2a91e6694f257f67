/*
 * Turns the seconds left in the score record into a fixed deadline, and each poll turns the
 * deadline back into seconds left. The record must therefore be read before start_clock runs.
 * clock_until_key drives the polls while no key is waiting, and settle_clock does the same sum
 * once without drawing.
 */
#include "test_mode/clock.h"

#include <cstdio>

#include "platform/platform.h"
#include "question/sitting.h"
#include "windows/windows.h"

namespace test_mode {

TestClock test_clock;

namespace {

int16_t& seconds_left() {
  return question::sitting.score.seconds_left;
}

}  // namespace

void reset_clock() {
  test_clock = TestClock{0, 0, 1, 0};
}

void start_clock() {
  test_clock.now = platform::now_seconds();
  test_clock.deadline = test_clock.now + seconds_left();
}

void give_back_time(const std::function<void()>& work) {
  int64_t started = platform::now_seconds();
  work();
  test_clock.deadline += platform::now_seconds() - started;
}

void format_clock(char* text, int seconds) {
  std::snprintf(text, kClockTextSize, "%s %2d%s%02d\n",
                "TIME LEFT:", seconds / 60, ":", seconds % 60);
}

bool clock_poll() {
  test_clock.now = platform::now_seconds();
  // The deadline second itself still counts: with deadline 1000, a poll at 1000 leaves 0 seconds
  // and one at 1001 expires.
  if (test_clock.now > test_clock.deadline) {
    test_clock.expired = 1;
    return true;
  }
  seconds_left() = static_cast<int16_t>(test_clock.deadline - test_clock.now);
  if (test_clock.shown == 1) {
    char text[kClockTextSize];
    format_clock(text, seconds_left());
    WINDOW_XY(win::kFrame, kClockRow, kClockCol);
    WINDOW_PUTS(win::kFrame, text, attr::kNotice);
  }
  return false;
}

namespace {

// Milliseconds from now to the start of the next whole second.
int ms_to_next_second() {
  int64_t ms = platform::now_ms() % 1000;
  // The remainder keeps the sign of a negative time: -300 becomes 700, so the wait is 300 ms. The
  // result stays within 1 to 1000, never a zero wait.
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
  // Negation only switches between +1 and -1, so shown must never start at 0.
  test_clock.shown = static_cast<int16_t>(-test_clock.shown);
  if (test_clock.shown < 0) {
    // Polls draw nothing while the clock is hidden, so the old text has to be blanked here.
    WINDOW_XY(win::kFrame, kClockRow, kClockCol);
    WINDOW_PUTS(win::kFrame, "                ", attr::kNormal);
  }
}

int seconds_at_poll() {
  return static_cast<int>(test_clock.deadline - test_clock.now);
}

void settle_clock() {
  int64_t now = platform::now_seconds();
  if (now > test_clock.deadline) {
    test_clock.expired = 1;
    seconds_left() = 0;
  } else {
    seconds_left() = static_cast<int16_t>(test_clock.deadline - now);
  }
}

}  // namespace test_mode
