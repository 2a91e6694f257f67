// Tutorial Mode's score-file writes.
#pragma once

namespace tutorial {

// Sets the status by the tutorial's rule (8 once question 40 has a code,
// else 5) and rewrites the score file: what Esc writes.
void save_scores();

}  // namespace tutorial
