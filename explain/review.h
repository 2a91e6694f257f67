// What the driver and the question screen of Explanation Mode share: the
// examine mode, the search direction and the counts of passed questions.
#pragma once

#include "explain/examine.h"
#include "windows/terms.h"

namespace explain_mode {

// Step codes between the question screen and the driver, with the values
// the other question programs give quitting and going back.
enum class ReviewStep {
  kQuit = kStepQuit,          // Esc
  kNext = -98,                // Space
  kPrevious = kStepPrevious,  // F3
  kNoneIncorrect = -101,      // INCORRECT mode: a search passed the test
  kNoneCorrect = -102,        // CORRECT mode: the same
  // What the screen's keys ask of the screen itself; never returned to the
  // driver.
  kToggleExplanation = 99,
  kToggleChoices = 98,
};

// The search direction, which a passed-over question returns as its step.
enum class Search {
  kUnset = 0,  // start-up: reads as forward
  kForward = -98,
  kBackward = -97,
  kFoundNothing = -101,  // shown by the next selection
};
// A search going on is a step the same way, and its end a search that
// found nothing: the codes are the same numbers.
static_assert(static_cast<int>(Search::kForward) ==
              static_cast<int>(ReviewStep::kNext));
static_assert(static_cast<int>(Search::kBackward) ==
              static_cast<int>(ReviewStep::kPrevious));
static_assert(static_cast<int>(Search::kFoundNothing) ==
              static_cast<int>(ReviewStep::kNoneIncorrect));

// The step a passed-over question returns: backward, or else forward.
constexpr ReviewStep step_of(Search direction) {
  return direction == Search::kBackward ? ReviewStep::kPrevious
                                        : ReviewStep::kNext;
}

struct Review {
  int mode = kExamineAll;
  Search direction = Search::kUnset;
  SeenCounts seen;
  // A passage was loaded while the search cover stood, so the screen saved
  // under the cover holds the strip of the passage before.
  bool loaded_under_cover = false;
};
extern Review review;

}  // namespace explain_mode
