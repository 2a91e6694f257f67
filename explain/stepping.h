// How the driver steps from question to question across the four question
// files, and where it meets the ends of the test.
#pragma once

#include <functional>

namespace explain_mode {

// Where the driver stands: passage 1 to 4 (the question file loaded),
// record index 0 to 9 and the line of that record's header.
struct Place {
  int passage;
  int index;
  int line;
};

// Where a step arrived: at a question, or at one end of the test, where the
// first- or last-question notice is shown with the place on that question.
enum class Arrival { kQuestion, kFirstQuestion, kLastQuestion };

// Loads the question file of the passage, rebuilding question_start.
using LoadPassage = std::function<void(int passage)>;

// The question before; back past question 1 is the first-question end.
Arrival step_back(Place& at, const LoadPassage& load);
// The question after; past the last question of the last file, or at a
// record the last file does not have, is the last-question end.
Arrival step_on(Place& at, const LoadPassage& load);

}  // namespace explain_mode
