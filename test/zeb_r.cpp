#include "test/zeb_r.h"

#include <memory>

#include "content/help_file.h"
#include "content/passage_file.h"
#include "content/question_file.h"
#include "content/score_file.h"
#include "platform/platform.h"
#include "test/clock.h"
#include "test/question_screen.h"
#include "test/status_window.h"
#include "test/test_state.h"
#include "windows/windows.h"

namespace test_mode {
namespace {

constexpr int kPassages = 4;
constexpr int kLastRecord = kRecordsPerFile - 1;

constexpr const char* kKeyLine =
    " <ESC> EXIT :  <F1> HELP :  <F3> PREVIOUS :  <F7> TIME :  <F8> STATUS";
constexpr const char* kBracketLine =
    " [ ]   [ ]   [ ]   [ ]   [ ]  :"
    "                                     \n";

// The three content buffers, allocated once and kept to the end.
struct Buffers {
  QuestionBuffer questions;
  HelpBuffer help{kHelpLines};
  PassageBuffer passage;
};

void make_windows() {
  MAKE_WINDOW(0, " ZEB READING - [Test Mode] ", 0, 0, 24, 78, 0);
  MAKE_WINDOW(1, "", 10, 2, 22, 76, 0);
  MAKE_WINDOW(7, "", 2, 3, 9, 75, 1);
  MAKE_WINDOW(4, "", 3, 4, 24, 77, 1);
  MAKE_WINDOW(6, " SESSION STATUS ", 16, 10, 24, 62, 1);
}

void draw_frame() {
  DISPLAY_WINDOW(0, FRAME_SINGLE);
  DISPLAY_WINDOW(1, FRAME_SINGLE);
  SCREEN_PUTS(24, 0, kKeyLine, 7);
  DISPLAY_WINDOW(7, FRAME_SINGLE);
  WINDOW_XY(0, 22, 0);
  WINDOW_PUTS(0, kBracketLine, 7);
  SHOW_PASSAGE_KEYS(kTestPassageKeys);
}

// A stop signal in the question loop ends the test as Esc does, so a lost
// terminal loses neither an answer nor a second.
void stop_like_esc(int) {
  settle_clock();
  save_scores();
  EXIT_PROGRAM(EXIT_NORMAL);
}

// Where the driver stands: passage index, record index and start line.
struct Place {
  int p;
  int q;
  int start;
};

void go_previous(Place& at) {
  if (--at.q >= 0) {
    at.start = question_start[at.q];
    return;
  }
  if (--at.p >= 1) {
    load_question_file(at.p);
    at.q = kLastRecord;
    at.start = question_start[kLastRecord];
    return;
  }
  at = Place{1, 0, question_start[0]};
  SHOW_STATUS(kStatusFirstQuestion, "");
}

// The end-of-test box; its Space bar starts the review at question 1.
void end_of_test_box(Place& at) {
  SHOW_STATUS(kStatusLastQuestion, "");
  load_question_file(1);
  at = Place{1, 0, question_start[0]};
}

void go_next(Place& at) {
  if (++at.q <= kLastRecord) {
    at.start = question_start[at.q];
  } else if (++at.p <= kPassages) {
    load_question_file(at.p);
    at.q = 0;
    at.start = question_start[0];
  } else {
    end_of_test_box(at);
    return;
  }
  if (at.start == 0 && at.p == kPassages) {
    end_of_test_box(at);
  }
}

[[noreturn]] void question_loop(Place at) {
  for (;;) {
    int r = ASK_QUESTION(at.start);
    if (r == kStepQuit) {
      save_scores();
      EXIT_PROGRAM(EXIT_NORMAL);
    }
    if (r == kStepPrevious) {
      go_previous(at);
    } else {
      go_next(at);
    }
  }
}

// The first question without an answer code, or -1 when there is none.
int resume_index() {
  for (int i = 0; i < kQuestionCount; ++i) {
    if (state.score.answers[i] == ANSWER_NONE) {
      return i;
    }
  }
  return -1;
}

}  // namespace

void run() {
  // Until the question loop, a stop signal ends the program as it would.
  platform::set_stop_action(nullptr);
  reset_windows();
  mark_state = 0;
  SET_VIDEO_MODE(3);
  SET_CURSOR_SHAPE(0, 0);
  int mode = GET_VIDEO_MODE();
  if (mode != 2 && mode != 3 && mode != 7) {
    FATAL(ERR_VIDEO_MODE, "MAIN");
  }
  for (int i = 0; i < kPositions; ++i) {
    state.choice_column[i] = static_cast<int16_t>(6 * i + 2);
  }
  reset_clock();
  passage_strip = PassageStrip{};
  // The inside of the passage strip, which the arrow keys scroll.
  scroll_top = 3;
  scroll_left = 4;
  scroll_bottom = 8;
  scroll_right = 74;

  auto buffers = std::make_unique<Buffers>();
  state.questions = &buffers->questions;
  state.help = &buffers->help;
  state.passage = &buffers->passage;

  CLEAR_SCREEN();
  SET_CURSOR(0, 0);
  make_windows();
  draw_frame();

  HELP_FILE(*state.help, kHelpFileName);
  state.score = ScoreRecord{};
  READ_SCORES(state.score, ScoreReader::kTest);
  SHOW_HELP_PAGE(*state.help, 0, kTestHelpViewer);

  start_clock();
  int i = resume_index();
  if (i < 0) {
    SHOW_STATUS(kStatusTestCompleted, "");
    EXIT_PROGRAM(EXIT_NORMAL);
  }
  Place at{i / kRecordsPerFile + 1, i % kRecordsPerFile, 0};
  load_question_file(at.p);
  at.start = question_start[at.q];
  // Loading the first file does not count against the student.
  start_clock();

  platform::set_stop_action(stop_like_esc);
  question_loop(at);
}

}  // namespace test_mode
