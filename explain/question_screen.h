// One question of the review: passed over when the examine mode excludes
// it, else shown with the student's choice and the best answer, the
// explanation on F5 and the choice window hidden and shown on F6.
#pragma once

#include "explain/review.h"

namespace explain_mode {

// Returns kQuit (Esc), kNext (Space), kPrevious (F3), kNoneIncorrect or
// kNoneCorrect (a search passed the whole test), or the step of the search
// direction for a question passed over.
ReviewStep SHOW_QUESTION(int start);

// Waits for a step key, handling help, the passage viewers and the
// explanation's closing rule itself: kQuit, kNext, kPrevious,
// kToggleExplanation or kToggleChoices.
ReviewStep QUESTION_KEYS();

// Takes the search cover off the screen if it is there, showing the strip
// of a passage loaded under it.
void close_search_cover();

}  // namespace explain_mode
