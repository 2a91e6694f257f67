#include "formats/tally.h"

namespace score {

Tally score_answers(const int16_t answers[kQuestionCount],
                    const int16_t analysis[kAnalysisSlots]) {
  Tally tally{};
  for (int q = 0; q < kQuestionCount; ++q) {
    int topic = analysis[kTopicSlot + q];
    bool correct = is_correct(answers[q], analysis[q]);
    if (correct) {
      ++tally.correct;
    }
    // A topic number the file should not hold is left out of the table
    // rather than written past its end.
    if (reported_topic(topic)) {
      ++tally.topic_questions[topic];
      if (correct) {
        ++tally.topic_correct[topic];
      }
    }
  }
  return tally;
}

float percent_of(int part, int whole) {
  if (whole == 0) {
    return 0.0f;
  }
  return static_cast<float>(static_cast<double>(part) / whole * 100.0);
}

}  // namespace score
