// Test Mode's score-file writes.
#pragma once

namespace test_mode {

// Sets the status by the test's rule and rewrites the score file with the
// seconds left as they stand, then the time file with each question's
// seconds up to this moment: what Esc writes.
void save_scores();

}  // namespace test_mode
