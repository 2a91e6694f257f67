/*
 * Shows the session status window over the question screen and holds the program there until a key
 * is accepted. SHOW_STATUS counts the answers afresh on each call, fills in either the time and
 * counts or an end message, waits, and closes the window. The last-question box alone offers a way
 * out of the program, which saves first.
 */
#include "test_mode/status_window.h"

#include <cstdio>

#include "question/sitting.h"
#include "test_mode/clock.h"
#include "test_mode/scores.h"
#include "windows/windows.h"

namespace test_mode {
namespace {

// Indexed by StatusMode, so the order must follow the enum. Entry 0 only keeps the indexes in
// step, as mode 0 shows the time instead.
constexpr const char* kEndMessages[] = {
    "                                  ", "                 -TEST COMPLETED- ",
    "                 -FIRST QUESTION- ", "                  -LAST QUESTION- ",
    "                  -TIME EXPIRED-  ",
};

constexpr const char* kCountLabels[] = {
    " Questions viewed    ",
    " Questions answered  ",
    " Questions skipped   ",
};

void wait_for_space() {
  // Other keys are swallowed, Esc included. The deadline does not move meanwhile, so the time
  // spent here counts against the student.
  while (keys::character(WINDOW_GETCHE(win::kFrame)) != keys::kSpace) {
  }
}

// Space goes on to the review; Esc leaves the test here.
void review_or_leave() {
  for (;;) {
    int c = keys::character(WINDOW_GETCHE(win::kFrame));
    if (c == keys::kEsc) {
      save_scores();
      EXIT_PROGRAM(EXIT_NORMAL);
    }
    if (c == keys::kSpace) {
      return;
    }
  }
}

}  // namespace

AnswerCounts count_answers(const ScoreRecord& record) {
  AnswerCounts counts{0, 0, 0};
  for (int16_t code : record.answers) {
    if (code >= 1 && code <= 5) {
      ++counts.answered;
    } else if (code == ANSWER_SKIPPED) {
      ++counts.skipped;
    }
  }
  // Codes outside both groups are left out: answers 1, 3 and 9 with one unanswered question give 2
  // answered, 1 skipped and 3 viewed.
  counts.viewed = counts.answered + counts.skipped;
  return counts;
}

void SHOW_STATUS(int mode, const char* text) {
  AnswerCounts counts = count_answers(question::sitting.score);
  DISPLAY_WINDOW(win::kStatus, FRAME_DOUBLE);
  if (mode == kStatusTime) {
    WINDOW_XY(win::kStatus, 1, 17);
    WINDOW_PUTS(win::kStatus, text, attr::kNotice);
    const int values[] = {counts.viewed, counts.answered, counts.skipped};
    for (int i = 0; i < 3; ++i) {
      char line[40];
      // A label is 21 characters, so the line takes 26 with a two-digit count and fits the buffer.
      std::snprintf(line, sizeof line, "%s   %2d", kCountLabels[i], values[i]);
      WINDOW_XY(win::kStatus, i + 2, 14);
      WINDOW_PUTS(win::kStatus, line, attr::kLightMagenta);
    }
  } else if (mode >= kStatusTestCompleted && mode <= kStatusTimeExpired) {
    WINDOW_XY(win::kStatus, 1, 0);
    WINDOW_PUTS(win::kStatus, kEndMessages[mode], attr::kNotice);
  }
  if (mode == kStatusLastQuestion) {
    WINDOW_XY(win::kStatus, 6, 7);
    WINDOW_PUTS(win::kStatus, "<SPACE BAR> REVIEW TEST :  <ESC> EXIT",
                attr::kLabel);
    review_or_leave();
  } else {
    WINDOW_XY(win::kStatus, 6, 15);
    WINDOW_PUTS(win::kStatus, "<SPACE BAR> CONTINUE", attr::kLabel);
    wait_for_space();
  }
  CLOSE_WINDOW(win::kStatus, 0);
}

void show_time_status() {
  int16_t& seconds = question::sitting.score.seconds_left;
  // Writes through to the score record, so the time shown and the time a later save stores start
  // from the same poll.
  seconds = static_cast<int16_t>(seconds_at_poll());
  char text[kClockTextSize];
  format_clock(text, seconds);
  SHOW_STATUS(kStatusTime, text);
}

}  // namespace test_mode
