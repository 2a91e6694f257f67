// What the driver and the question screen of Explanation Mode share: the
// examine mode, the search direction and the counts of passed questions.
#pragma once

#include "explain/examine.h"
#include "windows/terms.h"

namespace explain_mode {

// Step codes between the question screen and the driver besides the shared
// kStepQuit and kStepPrevious: Space, and a search that found no question in
// the whole test.
constexpr int kStepNext = -98;
constexpr int kStepNoneIncorrect = -101;  // INCORRECT mode
constexpr int kStepNoneCorrect = -102;    // CORRECT mode

// The search direction, which a passed-over question returns as its step.
constexpr int kSearchForward = -98;  // 0 at start-up reads as forward too
constexpr int kSearchBackward = -97;
constexpr int kSearchFoundNothing = -101;  // shown by the next selection

struct Review {
  int mode = kExamineAll;
  int direction = 0;
  SeenCounts seen;
  // A passage was loaded while the search cover stood, so the screen saved
  // under the cover holds the strip of the passage before.
  bool loaded_under_cover = false;
};
extern Review review;

}  // namespace explain_mode
