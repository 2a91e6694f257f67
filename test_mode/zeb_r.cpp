#include "test_mode/zeb_r.h"

#include "content/help_file.h"
#include "platform/platform.h"
#include "question/sitting.h"
#include "question/stepping.h"
#include "test_mode/answer_entry.h"
#include "test_mode/clock.h"
#include "test_mode/pacing.h"
#include "test_mode/scores.h"
#include "test_mode/settings.h"
#include "test_mode/status_window.h"
#include "windows/windows.h"

namespace test_mode {
namespace {

using question::Place;
using question::sitting;
using question::Step;

// A stop signal in the question loop ends the test as Esc does, so a lost
// terminal loses neither an answer nor a second.
void stop_like_esc(int) {
  settle_clock();
  save_scores();
  EXIT_PROGRAM(EXIT_NORMAL);
}

// The end-of-test box; its Space bar starts the review at question 1.
void end_of_test_box(Place& at) {
  SHOW_STATUS(kStatusLastQuestion, "");
  at = question::place_of(0);
}

// Esc, or the clock reporting that the time ran out.
[[noreturn]] void end_test() {
  save_scores();
  if (test_clock.expired != 0) {
    SHOW_STATUS(kStatusTimeExpired, "");
  }
  EXIT_PROGRAM(EXIT_NORMAL);
}

[[noreturn]] void question_loop(Place at) {
  for (;;) {
    int r = ASK_QUESTION(at.start);
    if (r == kStepQuit) {
      end_test();
    }
    if (r > 0) {
      // Every answer reaches the file at once, so a crash or a kill loses
      // at most the one being given.
      save_scores();
    }
    if (r == kStepPrevious) {
      if (question::go_previous(at) == Step::kBeforeFirst) {
        SHOW_STATUS(kStatusFirstQuestion, "");
      }
    } else if (question::go_next(at) == Step::kPastLast) {
      end_of_test_box(at);
    }
  }
}

}  // namespace

void run() {
  reset_clock();
  question::open_sitting(kTestProgram);
  SHOW_HELP_PAGE(*sitting.help, 0, kTestProgram.help_viewer);

  Place at{};
  if (!question::resume_place(at)) {
    // A file that still says "in progress" for a finished test (a short
    // fourth passage, saved before its last question counted) is mended.
    // Its times are not counted again, nor written.
    if (sitting.score.status == STATUS_TEST_IN_PROGRESS) {
      save_score_file();
    }
    SHOW_STATUS(kStatusTestCompleted, "");
    EXIT_PROGRAM(EXIT_NORMAL);
  }
  // Loading the first file does not count against the student.
  start_clock();
  start_pacing();

  platform::set_stop_action(stop_like_esc);
  // A content file that fails in mid-test: the answers go to the file first.
  set_fatal_hook(save_scores);
  question_loop(at);
}

}  // namespace test_mode
