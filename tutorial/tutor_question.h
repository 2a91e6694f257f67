// One question of the tutorial: two tries, the explanation of every choice
// taken and of the best answer, the first pick stored and saved, and the
// topic tally.
#pragma once

#include "windows/terms.h"

namespace tutorial {

// Step codes of a question: on to the next one (the Space bar's code) or
// quit (Esc, the code the other programs give it).
enum class TutorStep {
  kNext = 32,
  kQuit = kStepQuit,
};

// Shows the record at the buffer line and runs its tries.
TutorStep TUTOR_QUESTION(int start);

// The choice 0 to 3 picked, or kStepQuit. With a first pick (0 to 3) its
// "*" stays and the mark starts on the first other position.
int PICK_CHOICE(int letter_set, int first_pick);

// Window 2 with the choice's explanation: attribute 10 for the best answer,
// 12 for an incorrect choice.
void SHOW_CHOICE_TEXT(int choice, int attribute);

// The waits after a result.
TutorStep WAIT_AFTER_ANSWER(int choice, int attribute);
TutorStep WAIT_AFTER_MISS(int choice);

// Rows 21 and 22 of window 0 back to the choice bar and the bracket line.
void RESET_CHOICE_ROWS();

}  // namespace tutorial
