/*
 * Defines the globals that run fills and the screen, report and page code read.
 */
#include "score/state.h"

namespace score {

ScoreRecord record;
int16_t analysis[kAnalysisSlots];
Tally tally;
SkillRead skill_read;
SkillTable skills;
QuestionTimes times;

}  // namespace score
