// The hint of a question in window 3 " HINT ", columns 31 to 75, made for
// each opening with as many rows as the hint has lines. It stands above the
// question text and above every explanation window the question can open,
// so it can stay open while they come and go.
#pragma once

#include <functional>

#include "content/question_file.h"
#include "formats/hint_file.h"

namespace tutorial {

// The hints of the passage in hand, loaded as questions need them.
extern PassageHints passage_hints;

// The frame rows of the hint window on the screen.
struct HintPlace {
  int top;
  int bottom;
};
// Its bottom frame on row 10 (the question text begins on row 11), higher
// when the question's longest explanation reaches up to there (its window's
// top frame is row 20 - lines), never above row 2 (the title and the student
// line stay). False when a hint of that many lines does not fit.
bool hint_place(int hint_lines, int longest_explanation, HintPlace& place);
// The longest of the record's four explanations.
int longest_explanation(const QuestionRecord& record);

// Opens the window at the place when it is closed, closes it when it is
// open.
void toggle_hint(const QuestionHint& hint, const HintPlace& place);
// Closes it if it is open (what it covered is shown again).
void close_hint();
bool hint_open();
// Runs a scroll of the passage strip, which writes under the window, with
// the hint taken off and put back after it.
void with_hint_lifted(const std::function<void()>& scroll);
// Start of a run: no hint shown, none loaded.
void reset_hints();

}  // namespace tutorial
