// One sitting of a question program: the score record it keeps, the three
// content buffers and the program's settings, with the start-up every
// question program shares.
#pragma once

#include "content/help_file.h"
#include "content/passage_file.h"
#include "content/question_file.h"
#include "formats/score_file.h"
#include "question/question_program.h"

namespace question {

struct Sitting {
  ScoreRecord score;
  QuestionBuffer* questions;
  HelpBuffer* help;
  PassageBuffer* passage;
  const QuestionProgram* program;
  // The number of the test's last question (question/stepping).
  int last_question = kQuestionCount;
};
extern Sitting sitting;

// Start-up: no stop action or fatal hook yet, fresh windows, cursor and
// video check (FATAL 5 "MAIN"), the passage strip and its scroll region,
// the buffers (FATAL 4 "MAIN"), the blank screen with the program's windows
// and frame, then its help file and the score file (or the other way round,
// as the program says).
void open_sitting(const QuestionProgram& program);

// The program's windows made, then the frame drawn: windows 0, 1 and 7, the
// key line, the bracket line and the passage keys.
void make_question_windows();
void draw_question_frame();

}  // namespace question
