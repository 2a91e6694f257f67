// The question screen the question programs share: the question's passage
// in the strip, the student, number and topic labels, the question text in
// window 1 and the choice bar, and the mark selector under the bar.
#pragma once

#include <vector>

#include "content/question_file.h"
#include "windows/mark_selector.h"

namespace question {

// " PROSE FICTION    " to " NATURAL SCIENCES " for topics 1 to 4 (18
// characters each); " " for any other number.
const char* topic_name(int topic);

// Reads the record that starts at the buffer line and shows it as the
// program's settings say; returns the record.
QuestionRecord show_question(int start);

// The keys every question screen offers while it waits: F1 help page 1,
// Home the full passage, Up and Down scroll the strip.
std::vector<SelectorKey> viewer_keys();
// Runs the viewer key of that scan code; false when it is not one.
bool act_on_viewer_key(int scan);

// The selector on the bracket line for the letter set: the program's mark
// columns and letters, Space, Enter, Esc, Left and Right, and the viewer
// keys; a program adds its own keys.
MarkSelector choice_selector(int letter_set);

}  // namespace question
