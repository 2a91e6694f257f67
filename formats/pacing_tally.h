// Where the test time went: the seconds of each passage against the even
// pace, the questions that took longest, and how far the student had come
// when the test stopped.
#pragma once

#include <cstdint>

#include "formats/tally.h"
#include "formats/time_file.h"

namespace score {

constexpr int kPassageCount = kPassageFiles;
constexpr int kQuestionsPerPassage = kRecordsPerFile;
// 35 minutes shared evenly by the four passages: 8:45 each.
constexpr int kEvenPaceSeconds = kTestSeconds / kPassageCount;
constexpr int kLongestCount = 5;

// How the attempt stood when its times were last saved.
enum class Standing {
  kTimeRanOut,  // no test time left
  kEnded,       // question 40 answered or skipped
  kUnfinished,  // left before the end, with time left
};

struct PacingTally {
  bool has_times = false;
  int passage_seconds[kPassageCount + 1] = {};  // 1 to 4
  int total_seconds = 0;
  // Question numbers, the longest first (ties: the lower number first);
  // only questions with a time; `longest_count` of them.
  int longest[kLongestCount] = {};
  int longest_count = 0;
  Standing standing = Standing::kUnfinished;
  int reached = 0;   // answered, skipped, or on the screen for a second
  int furthest = 0;  // the highest question number reached, 0 for none
  int answered = 0;
  int skipped = 0;
  int viewed_unanswered = 0;  // reached, with no answer code
};

// The passage (1 to 4) of question number q.
constexpr int passage_of(int q) {
  return (q - 1) / kQuestionsPerPassage + 1;
}

PacingTally tally_pacing(const QuestionTimes& times,
                         const int16_t answers[kQuestionCount],
                         int seconds_left);

}  // namespace score
