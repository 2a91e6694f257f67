/*
 * Decides whether a question is shown and, if it is, runs its screen until a key steps away from
 * it. SHOW_QUESTION loads the passage, raises the search cover unless all questions are examined,
 * and then either returns a step at once or draws the question and loops on QUESTION_KEYS. The
 * shared review record carries the direction, the counts and the passage flag from one call to the
 * next. The cover stays up across passed-over questions until close_search_cover takes it down.
 */
#include "explain/question_screen.h"

#include "content/passage_file.h"
#include "content/question_file.h"
#include "explain/choices.h"
#include "explain/explanation.h"
#include "explain/review.h"
#include "explain/settings.h"
#include "question/question_screen.h"
#include "question/sitting.h"
#include "question/stepping.h"
#include "windows/windows.h"

namespace explain_mode {
namespace {

using question::sitting;

// An explanation with its top row above this reaches into the passage
// strip, which the arrow keys scroll.
constexpr int kStripClearRow = 10;

void show_search_cover() {
  DISPLAY_WINDOW(explain_win::kCover, FRAME_SINGLE);
  CLEAR_WINDOW(explain_win::kCover);
  WINDOW_XY(explain_win::kCover, 15, 29);
  WINDOW_PUTS(explain_win::kCover, "S E A R C H I N G", attr::kNotice);
}

// The question's passage, loaded as soon as the driver steps to the
// question, shown or not.
void follow_passage(int number) {
  int before = passage_strip.loaded;
  FOLLOW_PASSAGE(*sitting.passage, number, sitting.program->passage_rule);
  // Both conditions matter: the passage must have changed and the cover must already be up. The
  // first question of a search loads its passage before SHOW_QUESTION raises the cover, so that
  // load leaves the flag alone.
  if (passage_strip.loaded != before &&
      windows[explain_win::kCover].shown != 0) {
    review.loaded_under_cover = true;
  }
}

// The keys that end the wait: the step returned and the search direction
// set first (kUnset: unchanged).
struct StepKey {
  int character;  // 0 for an extended key
  int scan;
  ReviewStep step;
  Search direction;
};
constexpr StepKey kStepKeys[] = {
    {.character = keys::kEsc,
     .scan = 0,
     .step = ReviewStep::kQuit,
     .direction = Search::kUnset},
    {.character = keys::kSpace,
     .scan = 0,
     .step = ReviewStep::kNext,
     .direction = Search::kForward},
    {.character = 0,
     .scan = keys::kF3,
     .step = ReviewStep::kPrevious,
     .direction = Search::kBackward},
    {.character = 0,
     .scan = keys::kF5,
     .step = ReviewStep::kToggleExplanation,
     .direction = Search::kUnset},
    {.character = 0,
     .scan = keys::kF6,
     .step = ReviewStep::kToggleChoices,
     .direction = Search::kUnset},
};

// Before the arrows scroll the strip, an explanation over it closes.
void close_explanation_over_strip(int scan) {
  // An explanation whose top row is 9 closes here; one starting at row 10 stays open while the
  // strip scrolls.
  if ((scan == keys::kUp || scan == keys::kDown) && explanation_window.shown &&
      explanation_window.top_row < kStripClearRow) {
    close_explanation();
  }
}

}  // namespace

void close_search_cover() {
  // With no cover up this does nothing, so SHOW_QUESTION can call it in every mode.
  if (windows[explain_win::kCover].shown == 0) {
    return;
  }
  CLOSE_WINDOW(explain_win::kCover, 0);
  // The strip is drawn after the window closes, because closing puts the old screen back and would
  // overwrite it.
  if (review.loaded_under_cover) {
    SHOW_PASSAGE_TOP(*sitting.passage);
    review.loaded_under_cover = false;
  }
}

ReviewStep QUESTION_KEYS() {
  for (;;) {
    int key = WINDOW_GETCHE(win::kFrame);
    int c = keys::character(key);
    // A character key gets scan 0 to match its entry in kStepKeys; with its real scan code, Space
    // would match no entry.
    int scan = c == 0 ? keys::scan_code(key) : 0;
    for (const StepKey& k : kStepKeys) {
      if (k.character == c && k.scan == scan) {
        if (k.direction != Search::kUnset) {
          review.direction = k.direction;
        }
        return k.step;
      }
    }
    if (c == 0) {
      close_explanation_over_strip(scan);
      question::act_on_viewer_key(scan);
    }
  }
}

ReviewStep SHOW_QUESTION(int start) {
  const QuestionRecord record = read_record(*sitting.questions, start);
  follow_passage(record.passage);
  if (review.mode != kExamineAll) {
    show_search_cover();
  }
  // read_record keeps the number within 1 to 40.
  int chosen = sitting.score.answers[record.number - 1];
  // The call changes review.seen even when the question is passed over, so it must run exactly
  // once for each visit.
  switch (examine_question(review.mode, record.number, chosen, record.best,
                           review.seen, question::last_question())) {
    case Verdict::kNoneIncorrect:
      return ReviewStep::kNoneIncorrect;
    case Verdict::kNoneCorrect:
      return ReviewStep::kNoneCorrect;
    case Verdict::kPassOver:
      // Keeps the search going the same way: after F3 the direction is kBackward, so the driver
      // receives kPrevious.
      return step_of(review.direction);
    case Verdict::kShow:
      break;
  }
  close_search_cover();
  question::show_question(start);
  const ExplanationLayout layout = explanation_layout(record, chosen);
  // The cursor waits at the bottom right.
  WINDOW_XY(win::kFrame, 23, 76);
  // Starts each question with the explanation marked closed, so the first F5 opens it.
  explanation_window = ExplanationWindow{};
  bool choices_shown = true;
  DISPLAY_WINDOW(explain_win::kChoices, FRAME_DOUBLE_SIDES);
  SHOW_CHOICES(record, chosen);
  ReviewStep r;
  // The two toggles are handled inside this loop; quit, next and previous break out and go back to
  // the driver.
  for (;;) {
    r = QUESTION_KEYS();
    if (r == ReviewStep::kToggleExplanation) {
      if (explanation_window.shown) {
        close_explanation();
      } else {
        open_explanation(record, chosen, layout);
      }
    } else if (r == ReviewStep::kToggleChoices) {
      if (choices_shown) {
        CLOSE_WINDOW(explain_win::kChoices, 0);
      } else {
        DISPLAY_WINDOW(explain_win::kChoices, FRAME_DOUBLE_SIDES);
        SHOW_CHOICES(record, chosen);
      }
      choices_shown = !choices_shown;
    } else {
      break;
    }
  }
  if (explanation_window.shown) {
    close_explanation();
  }
  CLOSE_WINDOW(explain_win::kChoices, 0);
  return r;
}

}  // namespace explain_mode
