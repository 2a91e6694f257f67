// One question of the test: the question area drawn into the screen frame
// and the answer selector with its mark under SKIP and the four letters.
#pragma once

namespace test_mode {

// Step codes between the question screen and the driver.
constexpr int kStepPrevious = -97;
constexpr int kStepQuit = -99;

// Shows the record that starts at the buffer line and returns the answer
// code it stored (1 to 4, or 9 for SKIP), kStepPrevious (F3) or kStepQuit
// (Esc, or the test time ran out).
int ASK_QUESTION(int start);

// The position chosen (0 SKIP, 1 to 4), kStepPrevious or kStepQuit; the mark
// starts at the stored code's position.
int GET_ANSWER(const char* key_string, int stored_code);

}  // namespace test_mode
