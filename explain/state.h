// The score record and the content buffers of a run of Explanation Mode.
#pragma once

#include "content/help_file.h"
#include "content/passage_file.h"
#include "content/question_file.h"
#include "content/score_file.h"

namespace explain_mode {

struct ExplainState {
  ScoreRecord score;  // the name and the answer codes
  QuestionBuffer* questions;
  HelpBuffer* help;
  PassageBuffer* passage;
};
extern ExplainState state;

}  // namespace explain_mode
