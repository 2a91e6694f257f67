// Test Mode's score-file writes.
#pragma once

namespace test_mode {

// Sets the status by the test's rule and rewrites the score file with the
// seconds left as they stand, then the time file with each question's
// seconds up to this moment: what Esc writes.
void save_scores();

// The score file alone, its status set by the same rule: for a finished
// test whose file is mended before any timing has started, so that its
// times are left as they were.
void save_score_file();

}  // namespace test_mode
