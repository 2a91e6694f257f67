#include "explain/zeb_rx.h"

#include "content/help_file.h"
#include "content/question_file.h"
#include "explain/boundary_notice.h"
#include "explain/option_selection.h"
#include "explain/question_screen.h"
#include "explain/review.h"
#include "explain/settings.h"
#include "question/sitting.h"
#include "question/stepping.h"
#include "windows/windows.h"

namespace explain_mode {
namespace {

using question::Place;
using question::Step;

// The first three files must hold ten questions: a missing one there is a
// broken file, never a question shown from the wrong lines.
void check_ten_questions(const Place& at) {
  if (at.p >= question::kPassages) {
    return;
  }
  for (int16_t start : question_start) {
    if (start == 0) {
      FATAL(ERR_IO, "READ_FILE");
    }
  }
}

// The notice at each end of the test, and the way a search goes on from it.
struct End {
  Step step;
  int notice;
  Search direction;
};
constexpr End kEnds[] = {
    {.step = Step::kBeforeFirst,
     .notice = kNoticeFirstQuestion,
     .direction = Search::kForward},
    {.step = Step::kPastLast,
     .notice = kNoticeLastQuestion,
     .direction = Search::kBackward},
};

// Shows questions from the first of the passage until Esc, at a question or
// at a notice, or a search that found nothing.
void step_through(int passage) {
  question::load_question_file(passage);
  Place at{passage, 0, question_start[0]};
  for (;;) {
    check_ten_questions(at);
    ReviewStep r = SHOW_QUESTION(at.start);
    if (r == ReviewStep::kQuit) {
      return;
    }
    if (r == ReviewStep::kNoneIncorrect || r == ReviewStep::kNoneCorrect) {
      review.direction = Search::kFoundNothing;
      close_search_cover();
      return;
    }
    Step step = r == ReviewStep::kPrevious ? question::go_previous(at)
                                           : question::go_next(at);
    for (const End& end : kEnds) {
      if (end.step != step) {
        continue;
      }
      if (BOUNDARY_NOTICE(end.notice) == keys::kEsc) {
        close_search_cover();
        return;
      }
      if (review.mode != kExamineAll) {
        review.direction = end.direction;
      }
    }
  }
}

}  // namespace

void run() {
  question::open_sitting(kExplainProgram);
  review = Review{};
  bool introduced = false;
  for (;;) {
    question::draw_question_frame();
    if (!introduced) {
      SHOW_HELP_PAGE(*question::sitting.help, 0, kExplainProgram.help_viewer);
      introduced = true;
    }
    review.seen = SeenCounts{};
    SELECT_EXAMINE();
    step_through(SELECT_START());
  }
}

}  // namespace explain_mode
