/*
 * Holds the shared test state and refreshes the score status before writing the record.
 */
#include "test/test_state.h"

#include "test/clock.h"

namespace test_mode {

TestState state;

void save_scores() {
  state.score.status = test_status(state.score, test_clock.expired != 0);
  WRITE_SCORES(state.score);
}

}  // namespace test_mode
