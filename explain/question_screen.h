// One question of the review: passed over when the examine mode excludes
// it, else shown with the student's choice and the best answer, the
// explanation on F5 and the choice window hidden and shown on F6.
#pragma once

namespace explain_mode {

// Returns kStepQuit (Esc), kStepNext (Space), kStepPrevious (F3),
// kStepNoneIncorrect or kStepNoneCorrect (a search passed the whole test),
// or the search direction for a question passed over.
int SHOW_QUESTION(int start);

// Waits for a step key, handling help, the passage viewers and the
// explanation's closing rule itself: kStepQuit, kStepNext, kStepPrevious,
// kToggleExplanation or kToggleChoices.
constexpr int kToggleExplanation = 99;
constexpr int kToggleChoices = 98;
int QUESTION_KEYS();

// Takes the search cover off the screen if it is there, showing the strip
// of a passage loaded under it.
void CLOSE_SEARCH_COVER();

}  // namespace explain_mode
