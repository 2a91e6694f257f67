// What the explanation window holds for a question and an answer code: the
// student's choice with its explanation when it is not the best answer, then
// the best answer with its explanation, and the rows that takes.
#pragma once

#include "content/question_file.h"

namespace explain_mode {

// The line of QuestionBuffer that the loader fills with "skipped", the
// explanation shown for a question skipped or never answered.
constexpr int kSkippedLine = 2;
constexpr const char* kSkippedText = "skipped\n";

// Lines first to first + lines - 1 of QuestionBuffer.
struct Block {
  int first;
  int lines;
};

struct ExplanationLayout {
  bool differs;  // the code is not the best answer: its part comes first
  Block chosen;  // only when it differs
  Block best;
  int rows;  // text rows of the window: every header and every line
};

// A code outside 1 to 4 (9 skipped, 0 never answered, or one no writer
// produces) has the single line "skipped" as its explanation. A choice
// whose explanation has no lines still gets the row of its header.
ExplanationLayout explanation_layout(const QuestionRecord& record, int chosen);

// Index into the choice and mark texts: 4 * letter set + code for codes 1
// to 4, and 0 ("skipped") for every other code.
int choice_index(int letter_set, int code);

// " A " to " J ", "skipped" at 0.
const char* choice_text(int index);
// "A " to "J ", empty at 0.
const char* mark_text(int index);

}  // namespace explain_mode
