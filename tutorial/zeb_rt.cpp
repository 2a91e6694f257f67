#include "tutorial/zeb_rt.h"

#include "content/help_file.h"
#include "platform/platform.h"
#include "question/sitting.h"
#include "question/stepping.h"
#include "tutorial/hint_window.h"
#include "tutorial/results_box.h"
#include "tutorial/scores.h"
#include "tutorial/settings.h"
#include "tutorial/tutor_question.h"
#include "windows/windows.h"

namespace tutorial {
namespace {

using question::Place;
using question::sitting;

[[noreturn]] void save_and_end() {
  save_scores();
  EXIT_PROGRAM(EXIT_NORMAL);
}

// A stop signal in the question loop ends the run as Esc does.
void stop_like_esc(int) {
  save_and_end();
}

[[noreturn]] void question_loop(Place at) {
  for (;;) {
    if (TUTOR_QUESTION(at.start) == TutorStep::kQuit) {
      save_and_end();
    }
    if (question::go_next(at) == question::Step::kPastLast) {
      RESULTS_BOX(kResultsLast);
      save_and_end();
    }
  }
}

}  // namespace

void run() {
  tally = TopicTally{};
  reset_hints();
  question::open_sitting(kTutorialProgram);
  Place at{};
  if (!question::resume_place(at)) {
    // Nothing left to do: the file stays as it is, unless it still says "in
    // progress" for a finished run (a short fourth passage, saved before its
    // last question counted).
    if (sitting.score.status == STATUS_TUTORIAL_IN_PROGRESS) {
      save_scores();
    }
    RESULTS_BOX(kResultsCompleted);
    EXIT_PROGRAM(EXIT_NORMAL);
  }
  SHOW_HELP_PAGE(*sitting.help, 0, kTutorialProgram.help_viewer);

  platform::set_stop_action(stop_like_esc);
  // A content file that fails in mid-run: the first tries go to the file
  // before the listing.
  set_fatal_hook(save_scores);
  question_loop(at);
}

}  // namespace tutorial
