// The answer windows of a shown question: window 5 with the student's
// choice and the best answer, the best choice's mark in the question text,
// and window 2, the explanation, made to fit its rows each time it opens.
#pragma once

#include "content/question_file.h"
#include "explain/explanation.h"

namespace explain_mode {

// Fills window 5 (already shown) and marks the best choice in window 1:
// both letters in light green when the code is the best answer, else in
// light red; "skipped" for any code but a choice.
void SHOW_CHOICES(const QuestionRecord& record, int chosen);

// The explanation window of the current question; its top row is 18 while
// none has been opened for it.
struct ExplanationWindow {
  bool shown = false;
  int top_row = 18;
};
extern ExplanationWindow explanation_window;

// Makes window 2 with one row per line of the layout and writes the
// student's part (when it differs) and the best answer's part. More rows
// than fit above row 19 end the program with the window library's range
// error.
void open_explanation(const QuestionRecord& record,
                      int chosen,
                      const ExplanationLayout& layout);
// Restores what window 2 covered and frees its buffer.
void close_explanation();

}  // namespace explain_mode
