// The start of every program run: an empty window table, no mark drawn, and
// the screen checked.
#pragma once

// Releases every window and clears the mark state; then, when asked, sets
// text mode 3, and runs START_SCREEN (thin cursor, text mode or FATAL 5).
void start_program(bool sets_text_mode = false);
