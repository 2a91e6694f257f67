#include "test_mode/answer_entry.h"

#include "question/question_screen.h"
#include "question/sitting.h"
#include "test_mode/clock.h"
#include "test_mode/pacing.h"
#include "test_mode/status_window.h"
#include "windows/windows.h"

namespace test_mode {

int GET_ANSWER(int letter_set, int stored_code) {
  MarkSelector s = question::choice_selector(letter_set);
  s.keys.push_back({keys::kF3, {}, 0, kStepPrevious});
  s.keys.push_back({keys::kF7, toggle_clock});
  s.keys.push_back({keys::kF8, show_time_status});
  s.wait_for_key = clock_until_key;
  // A code outside the choices (9, or one no writer produces) starts on
  // SKIP, so the mark never leaves the table of columns.
  return SELECT_MARK(s, stored_code >= 1 && stored_code <= 4 ? stored_code : 0);
}

int ASK_QUESTION(int start) {
  const QuestionRecord record = question::show_question(start);
  question_shown(record.number);
  // read_record keeps the number within 1 to 40.
  int16_t& entry = question::sitting.score.answers[record.number - 1];
  int r = GET_ANSWER(record.letter_set, entry);
  if (r == 0) {
    r = ANSWER_SKIPPED;
  }
  if (r > 0) {
    entry = static_cast<int16_t>(r);
  }
  return r;
}

}  // namespace test_mode
