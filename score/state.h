// What zeb_rs holds for its whole run.
#pragma once

#include <cstdint>

#include "content/score_file.h"
#include "content/tally.h"

namespace score {

extern ScoreRecord record;
extern int16_t analysis[kAnalysisSlots];
extern Tally tally;

}  // namespace score
