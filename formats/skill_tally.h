// Scoring by reading skill: the answers against the key, counted in the
// category and under the tag word of each question, and the two skills to
// practise next.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/skill_file.h"
#include "formats/tally.h"

namespace score {

struct SkillFigures {
  int questions = 0;
  int correct = 0;
  std::vector<int> missed;  // question numbers, in order
};

// Practise next: at most this many tags, each with at least kPractiseMin
// questions.
constexpr int kPractiseCount = 2;
constexpr int kPractiseMin = 2;

struct SkillTally {
  SkillFigures category[kSkillCategoryCount + 1];  // 1 to 3
  SkillFigures tag[kSkillTagCount];                // by kSkillTags index
  // Tag indexes: the lowest share right first, ties in the table's order;
  // only tags with a question missed.
  std::vector<int> practise_next;
};

SkillTally tally_skills(const int16_t answers[kQuestionCount],
                        const int16_t analysis[kAnalysisSlots],
                        const SkillTable& skills);

}  // namespace score
