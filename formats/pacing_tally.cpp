/*
 * Reduces the seconds per question, the answer codes and the time left to one summary. One pass
 * fills the sums and counts and lists the question numbers, which are then sorted by time.
 */
#include "formats/pacing_tally.h"

#include <algorithm>

namespace score {

PacingTally tally_pacing(const QuestionTimes& times,
                         const int16_t answers[kQuestionCount],
                         int seconds_left) {
  PacingTally tally;
  tally.has_times = holds_time(times);
  int order[kQuestionCount];
  for (int q = 0; q < kQuestionCount; ++q) {
    int seconds = times.seconds[q];
    int number = q + 1;
    order[q] = number;
    tally.passage_seconds[passage_of(number)] += seconds;
    tally.total_seconds += seconds;
    int16_t code = answers[q];
    bool reached = code != ANSWER_NONE || seconds > 0;
    if (!reached) {
      continue;
    }
    ++tally.reached;
    tally.furthest = number;
    if (code == ANSWER_SKIPPED) {
      ++tally.skipped;
    } else if (code != ANSWER_NONE) {
      ++tally.answered;
    } else {
      ++tally.viewed_unanswered;
    }
  }
  // The numbers start in ascending order and a stable sort keeps ties that way: 30, 50 and 50
  // seconds for questions 1 to 3 give 2, 3, 1.
  std::stable_sort(order, order + kQuestionCount, [&](int a, int b) {
    return times.seconds[a - 1] > times.seconds[b - 1];
  });
  for (int i = 0; i < kLongestCount && times.seconds[order[i] - 1] > 0; ++i) {
    tally.longest[tally.longest_count++] = order[i];
  }
  // Tested first, so an attempt with no time left reads as kTimeRanOut even when the last question
  // has a code.
  if (seconds_left <= 0) {
    tally.standing = Standing::kTimeRanOut;
  } else if (answers[kQuestionCount - 1] != ANSWER_NONE) {
    tally.standing = Standing::kEnded;
  } else {
    tally.standing = Standing::kUnfinished;
  }
  return tally;
}

}  // namespace score
