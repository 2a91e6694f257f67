// Which questions the student examines, and the rule by which the question
// screen passes over the others while it searches.
#pragma once

#include "formats/score_file.h"

namespace explain_mode {

enum ExamineMode {
  kExamineAll = 0,
  kExamineCorrect = 1,
  kExamineIncorrect = 2,
};

// Questions counted since one was last shown, by whether the answer code
// was the best answer.
struct SeenCounts {
  int correct = 0;
  int incorrect = 0;
};

enum class Verdict {
  kShow,
  kPassOver,       // the driver moves on in the search direction
  kNoneIncorrect,  // INCORRECT mode: the whole test was passed over
  kNoneCorrect,    // CORRECT mode: the same
};

// Counts the question and decides whether it is shown. A pass over the
// whole test is noticed at its last question (40, or the last one a short
// fourth file holds), when the count of one kind reaches exactly that
// number. On kShow the counts start again from 0.
Verdict examine_question(int mode,
                         int number,
                         int chosen,
                         int best,
                         SeenCounts& seen,
                         int last_question = kQuestionCount);

}  // namespace explain_mode
