// The option selection in window 8: which questions to examine, then
// where to start. Esc in either step ends the program.
#pragma once

namespace explain_mode {

// Shows the examine lines (and "NO MATCHES FOUND" after a search that found
// nothing, which it then forgets) and sets the examine mode.
void SELECT_EXAMINE();
// Returns the passage (1 to 4) to start from; closes window 8.
int SELECT_START();

}  // namespace explain_mode
