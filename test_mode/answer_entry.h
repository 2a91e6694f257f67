// Test Mode's answer entry on the shared question screen: the mark under
// SKIP and the four letters, with the test's own keys.
#pragma once

namespace test_mode {

// Shows the record that starts at the buffer line and returns the answer
// code it stored (1 to 4, or 9 for SKIP), kStepPrevious (F3) or kStepQuit
// (Esc, or the test time ran out).
int ASK_QUESTION(int start);

// The position chosen (0 SKIP, 1 to 4), kStepPrevious or kStepQuit; the mark
// starts at the stored code's position.
int GET_ANSWER(int letter_set, int stored_code);

}  // namespace test_mode
