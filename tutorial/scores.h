// Tutorial Mode's score-file writes.
#pragma once

namespace tutorial {

// Sets the status by the tutorial's rule (8 once the test's last question
// has a code, else 5) and rewrites the score file: what Esc writes. With no
// answer code in the record nothing is written.
void save_scores();

}  // namespace tutorial
