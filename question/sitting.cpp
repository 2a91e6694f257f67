#include "question/sitting.h"

#include <memory>

#include "content/score_routines.h"
#include "platform/platform.h"
#include "windows/windows.h"

namespace question {

Sitting sitting;

namespace {

// The three content buffers, allocated for each run and kept to its end.
struct Buffers {
  QuestionBuffer questions;
  HelpBuffer help{kHelpLines};
  PassageBuffer passage;
};
std::unique_ptr<Buffers> buffers;

// The windows every question program has besides its frame.
constexpr WindowSpec kQuestionArea{win::kQuestion, "", 10, 2, 22, 76, 0};
constexpr WindowSpec kPassageStrip{win::kStrip, "", 2, 3, 9, 75, 1};
constexpr WindowSpec kHelpWindow{win::kHelp, "", 3, 4, 24, 77, 1};

void make(const WindowSpec& w) {
  MAKE_WINDOW(w.number, w.title, w.top_row, w.left_col, w.bottom_row,
              w.right_col, w.framed);
}

}  // namespace

void make_question_windows() {
  make({win::kFrame, sitting.program->title, 0, 0, 24, 78, 0});
  make(kQuestionArea);
  make(kPassageStrip);
  make(kHelpWindow);
  for (const WindowSpec& w : sitting.program->own_windows) {
    make(w);
  }
}

void draw_question_frame() {
  const QuestionProgram& p = *sitting.program;
  DISPLAY_WINDOW(win::kFrame, FRAME_SINGLE);
  DISPLAY_WINDOW(win::kQuestion, FRAME_SINGLE);
  SCREEN_PUTS(24, 0, p.key_line, attr::kNormal);
  DISPLAY_WINDOW(win::kStrip, FRAME_SINGLE);
  WINDOW_XY(win::kFrame, 22, 0);
  if (p.bracket_line != nullptr) {
    WINDOW_PUTS(win::kFrame, p.bracket_line, attr::kNormal);
  }
  if (p.step_key_line != nullptr) {
    WINDOW_PUTS(win::kFrame, p.step_key_line, attr::kNormal);
  }
  SHOW_PASSAGE_KEYS(p.passage_keys);
}

void open_sitting(const QuestionProgram& program) {
  // Until the question loop, a stop signal ends the program as it would.
  platform::set_stop_action(nullptr);
  start_program(program.sets_text_mode);
  sitting = Sitting{};
  sitting.program = &program;
  passage_strip = PassageStrip{};
  // The inside of the passage strip, which the arrow keys scroll.
  scroll_top = kPassageStrip.top_row + 1;
  scroll_left = kPassageStrip.left_col + 1;
  scroll_bottom = kPassageStrip.bottom_row - 1;
  scroll_right = kPassageStrip.right_col - 1;

  buffers.reset();
  buffers = std::make_unique<Buffers>();
  sitting.questions = &buffers->questions;
  sitting.help = &buffers->help;
  sitting.passage = &buffers->passage;

  CLEAR_SCREEN();
  SET_CURSOR(0, 0);
  make_question_windows();
  draw_question_frame();

  if (program.reads_scores_first) {
    READ_SCORES(sitting.score, program.score_fields);
  }
  HELP_FILE(*sitting.help, program.help_file);
  if (!program.reads_scores_first) {
    READ_SCORES(sitting.score, program.score_fields);
  }
}

}  // namespace question
