// What zeb_rs holds for its whole run.
#pragma once

#include <cstdint>

#include "formats/score_file.h"
#include "formats/skill_file.h"
#include "formats/tally.h"
#include "formats/time_file.h"

namespace score {

extern ScoreRecord record;
extern int16_t analysis[kAnalysisSlots];
extern Tally tally;
// The skill of every question, when the skill file was read.
extern SkillRead skill_read;
extern SkillTable skills;
// The test seconds of every question, zeros when none were recorded.
extern QuestionTimes times;

}  // namespace score
