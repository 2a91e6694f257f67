// Stepping through the forty questions by passage (1 to 4) and record
// (0 to 9), loading a passage's question file whenever the passage changes.
#pragma once

namespace question {

constexpr int kPassages = 4;

// Where the driver stands: passage number, record index and start line.
struct Place {
  int p;
  int q;
  int start;
};

// Loads the question file of the passage, through the program's
// around_load, then runs its after_load.
void load_question_file(int passage);

// The number of the test's last question: 40, or fewer once the file of
// the fourth passage has been loaded and holds fewer than ten.
int last_question();

// The first question (0 to 39) without an answer code, or -1 when there is
// none.
int first_unanswered();
// The place of question index i (0 to 39), its question file loaded.
Place place_of(int index);
// The place of the first question without an answer code, its file loaded;
// false when every question the test holds has one.
bool resume_place(Place& at);

enum class Step {
  kMoved,        // at the next or previous question
  kPastLast,     // no question after this one; the place is left as it is
  kBeforeFirst,  // went back past question 1; the place is question 1
};

// The next question. The fourth passage ends at its file's first start
// line of 0.
Step go_next(Place& at);
// The question before; a forward-only program stays where it is.
Step go_previous(Place& at);

}  // namespace question
