// Scoring: the student's answers against the answer key, in total and by
// topic.
#pragma once

#include <cstdint>

#include "formats/analysis_file.h"
#include "formats/score_file.h"
#include "formats/topic_names.h"

namespace score {

// The analysis table: slots 0 to 39 hold the key, 40 to 79 the topics.
constexpr int kAnalysisSlots = kAnalysisTableSlots;
constexpr int kTopicSlot = kQuestionCount;

struct Tally {
  int16_t correct;
  int16_t topic_questions[kTopicTableSize];
  int16_t topic_correct[kTopicTableSize];
};

// A question is answered correctly when its answer code equals the key's;
// skipped (9) and unanswered (0) questions are therefore incorrect.
constexpr bool is_correct(int answer, int key) {
  return answer == key;
}

// Counts the questions whose answer code equals the key's, in total and in
// their topics. A question whose topic is not reported counts in the total
// only.
Tally score_answers(const int16_t answers[kQuestionCount],
                    const int16_t analysis[kAnalysisSlots]);

// part / whole * 100 in single precision; 0 for a topic with no questions.
float percent_of(int part, int whole);

}  // namespace score
