#include "score/state.h"

namespace score {

ScoreRecord record;
int16_t analysis[kAnalysisSlots];
Tally tally;

}  // namespace score
