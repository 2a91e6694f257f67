// The topic tally of this run and the results table that shows it in
// window 6.
#pragma once

#include <cstdint>

namespace tutorial {

// Per topic 1 to 4 (entry 0 unused): questions shown, right on try 1 and
// right on try 2. This run only; never stored.
struct TopicTally {
  int16_t shown[5];
  int16_t try1[5];
  int16_t try2[5];
};
extern TopicTally tally;

enum ResultsMode {
  kResultsStatus = 0,     // F8: Space goes on
  kResultsCompleted = 1,  // nothing left to do: Space ends
  kResultsLast = 2,       // after the last question: Esc only
};

void RESULTS_BOX(int mode);

}  // namespace tutorial
