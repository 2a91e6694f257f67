#include "explain/zeb_rx.h"

#include <memory>

#include "content/help_file.h"
#include "content/passage_file.h"
#include "content/question_file.h"
#include "content/score_file.h"
#include "explain/boundary_notice.h"
#include "explain/explanation.h"
#include "explain/option_selection.h"
#include "explain/question_screen.h"
#include "explain/review.h"
#include "explain/state.h"
#include "explain/stepping.h"
#include "platform/platform.h"
#include "windows/windows.h"

namespace explain_mode {
namespace {

constexpr int kStepQuit = -99;
constexpr int kStepPrevious = -97;
constexpr int kLastPassage = 4;

constexpr const char* kKeyLine = "  <ESC> OPTIONS :  <F1> HELP :";
constexpr const char* kStepLine =
    " <SPACE BAR> CONTINUE :  <F3> PREVIOUS :  <F5> EXPLANATION :  <F6> "
    "CHOICES\n";

// The three content buffers, allocated once and kept to the end.
struct Buffers {
  QuestionBuffer questions;
  HelpBuffer help{kHelpLines};
  PassageBuffer passage;
};

void make_windows() {
  MAKE_WINDOW(0, " ZEB READING - [Explanation Mode] ", 0, 0, 24, 78, 0);
  MAKE_WINDOW(1, "", 10, 2, 22, 76, 0);
  MAKE_WINDOW(7, "", 2, 3, 9, 75, 1);
  MAKE_WINDOW(5, " MY CHOICE | BEST ANSWER ", 20, 24, 22, 53, 1);
  MAKE_WINDOW(4, "", 3, 4, 24, 77, 1);
  MAKE_WINDOW(3, " SESSION STATUS ", 17, 10, 24, 62, 1);
  MAKE_WINDOW(8, " OPTION SELECTION ", 10, 18, 24, 59, 1);
  MAKE_WINDOW(9, "", 1, 1, 23, 77, 0);
}

void draw_frame() {
  DISPLAY_WINDOW(0, FRAME_SINGLE);
  DISPLAY_WINDOW(1, FRAME_SINGLE);
  SCREEN_PUTS(24, 0, kKeyLine, 7);
  DISPLAY_WINDOW(7, FRAME_SINGLE);
  WINDOW_XY(0, 22, 0);
  WINDOW_PUTS(0, kStepLine, 7);
  SHOW_PASSAGE_KEYS(kExplainPassageKeys);
}

// Loads the passage's question file. Line 2, which no record uses, becomes
// the explanation of a skipped question. The first three files must hold
// ten questions: a missing one there is a broken file, never a question
// shown from the wrong lines.
void load_question_file(int passage) {
  READ_FILE(*state.questions, question_file_name(passage));
  state.questions->set_line(kSkippedLine, kSkippedText);
  if (passage < kLastPassage) {
    for (int16_t start : question_start) {
      if (start == 0) {
        FATAL(ERR_IO, "READ_FILE");
      }
    }
  }
}

// The notice at each end of the test, and the way a search goes on from it.
struct End {
  Arrival arrival;
  int notice;
  int direction;
};
constexpr End kEnds[] = {
    {Arrival::kFirstQuestion, kNoticeFirstQuestion, kSearchForward},
    {Arrival::kLastQuestion, kNoticeLastQuestion, kSearchBackward},
};

// Shows questions from the first of the passage until Esc, at a question or
// at a notice, or a search that found nothing.
void step_through(int passage) {
  const LoadPassage load = load_question_file;
  Place at{passage, 0, question_start[0]};
  for (;;) {
    int r = SHOW_QUESTION(at.line);
    if (r == kStepQuit) {
      return;
    }
    if (r == kStepNoneIncorrect || r == kStepNoneCorrect) {
      review.direction = kSearchFoundNothing;
      CLOSE_SEARCH_COVER();
      return;
    }
    Arrival arrival =
        r == kStepPrevious ? step_back(at, load) : step_on(at, load);
    for (const End& end : kEnds) {
      if (end.arrival != arrival) {
        continue;
      }
      if (BOUNDARY_NOTICE(end.notice) == keys::kEsc) {
        CLOSE_SEARCH_COVER();
        return;
      }
      if (review.mode != kExamineAll) {
        review.direction = end.direction;
      }
    }
  }
}

[[noreturn]] void option_cycles() {
  bool introduced = false;
  for (;;) {
    draw_frame();
    if (!introduced) {
      SHOW_HELP_PAGE(*state.help, 0, kTestHelpViewer);
      introduced = true;
    }
    review.seen = SeenCounts{};
    SELECT_EXAMINE();
    int passage = SELECT_START();
    load_question_file(passage);
    step_through(passage);
  }
}

}  // namespace

void run() {
  platform::set_stop_action(nullptr);
  reset_windows();
  mark_state = 0;
  START_SCREEN();
  passage_strip = PassageStrip{};
  passage_strip.loaded = 0;
  // The inside of the passage strip, which the arrow keys scroll.
  scroll_top = 3;
  scroll_left = 4;
  scroll_bottom = 8;
  scroll_right = 74;
  review = Review{};

  auto buffers = std::make_unique<Buffers>();
  state.questions = &buffers->questions;
  state.help = &buffers->help;
  state.passage = &buffers->passage;

  CLEAR_SCREEN();
  SET_CURSOR(0, 0);
  make_windows();
  state.score = ScoreRecord{};
  READ_SCORES(state.score, ScoreReader::kExplain);
  HELP_FILE(*state.help, kHelpFileName);
  option_cycles();
}

}  // namespace explain_mode
