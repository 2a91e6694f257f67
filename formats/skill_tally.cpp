/*
 * Scores each question once, counts the result under both its category and its tag, then ranks the
 * tags to choose what to practise. The skill table's values index the arrays unchecked, so they
 * must be in range, as they are after a successful read_skill_file.
 */
#include "formats/skill_tally.h"

#include <algorithm>

namespace score {
namespace {

void count(SkillFigures& figures, int question, bool correct) {
  ++figures.questions;
  if (correct) {
    ++figures.correct;
  } else {
    figures.missed.push_back(question);
  }
}

}  // namespace

SkillTally tally_skills(const int16_t answers[kQuestionCount],
                        const int16_t analysis[kAnalysisSlots],
                        const SkillTable& skills) {
  SkillTally tally;
  for (int q = 0; q < kQuestionCount; ++q) {
    bool correct = is_correct(answers[q], analysis[q]);
    count(tally.category[skills.category[q]], q + 1, correct);
    count(tally.tag[skills.tag[q]], q + 1, correct);
  }
  std::vector<int> candidates;
  for (int t = 0; t < kSkillTagCount; ++t) {
    const SkillFigures& f = tally.tag[t];
    if (f.questions >= kPractiseMin && !f.missed.empty()) {
      candidates.push_back(t);
    }
  }
  // correct_a / questions_a < correct_b / questions_b, in whole numbers.
  std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
    const SkillFigures& fa = tally.tag[a];
    const SkillFigures& fb = tally.tag[b];
    // Cross-multiplied: 1 right of 3 against 2 right of 4 compares 1 * 4 with 2 * 3, and 4 < 6
    // puts the first tag ahead.
    return fa.correct * fb.questions < fb.correct * fa.questions;
  });
  if (candidates.size() > kPractiseCount) {
    candidates.resize(kPractiseCount);
  }
  tally.practise_next = candidates;
  return tally;
}

}  // namespace score
