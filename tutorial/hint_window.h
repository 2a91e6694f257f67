// The hint of a question in window 3 " HINT ": made for each opening with
// as many rows as the hint has lines, its bottom frame on screen row 21.
#pragma once

#include "content/hint_file.h"

namespace tutorial {

// The hints of the passage in hand, loaded as questions need them.
extern PassageHints passage_hints;

// Opens the window when it is closed, closes it when it is open.
void toggle_hint(const QuestionHint& hint);
// Closes it if it is open (the explanation under it is shown again).
void close_hint();
bool hint_open();
// Start of a run: no hint shown, none loaded.
void reset_hints();

}  // namespace tutorial
