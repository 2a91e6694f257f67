// The test clock: a deadline on the system clock that runs from the first
// question to the end of the program, shown at the top right of the screen.
#pragma once

#include <cstdint>
#include <functional>

namespace test_mode {

struct TestClock {
  int64_t deadline;  // system clock second at which the time runs out
  int64_t now;       // the system clock at the latest poll
  int16_t shown;     // +1 shown, -1 hidden (F7)
  int16_t expired;   // 1 once the deadline has passed
};
extern TestClock test_clock;

constexpr int kClockRow = 0;  // window 0
constexpr int kClockCol = 55;
constexpr int kClockTextSize = 40;

// Shown, not expired, no deadline yet.
void reset_clock();
// deadline = now + seconds left.
void start_clock();
// Runs the work and moves the deadline on by the seconds it took (a
// question file's load time goes back to the student).
void give_back_time(const std::function<void()>& work);

// "TIME LEFT: mm:ss" and a newline, for the seconds.
void format_clock(char* text, int seconds);

// One poll: brings seconds left up to date and draws the clock; true when
// the deadline has passed (expired is then set, and the seconds of the poll
// before stay as they were). The driver acts on it.
bool clock_poll();
// Polls once a second, on the change of the second, until a key is
// waiting; false when the test time ran out first.
bool clock_until_key();

// F7: hides the clock or lets the next poll draw it again.
void toggle_clock();
// Seconds left at the latest poll.
int seconds_at_poll();

// Brings seconds left to this moment, for an end that no poll saw coming;
// past the deadline the time counts as expired with nothing left.
void settle_clock();

}  // namespace test_mode
