/*
 * Counts a question as correct or incorrect, then tells the caller to show it, pass over it or end
 * the search.
 */
#include "explain/examine.h"

#include "formats/score_file.h"

namespace explain_mode {

Verdict examine_question(int mode,
                         int number,
                         int chosen,
                         int best,
                         SeenCounts& seen,
                         int last_question) {
  bool correct = chosen == best;
  if (correct) {
    ++seen.correct;
  } else {
    ++seen.incorrect;
  }
  // These checks come before the pass-over test, which would otherwise claim the same question and
  // let the search run on.
  if (number == last_question) {
    if (mode == kExamineIncorrect && seen.correct == last_question) {
      return Verdict::kNoneIncorrect;
    }
    if (mode == kExamineCorrect && seen.incorrect == last_question) {
      return Verdict::kNoneCorrect;
    }
  }
  if ((mode == kExamineCorrect && !correct) ||
      (mode == kExamineIncorrect && correct)) {
    return Verdict::kPassOver;
  }
  seen = SeenCounts{};
  return Verdict::kShow;
}

}  // namespace explain_mode
