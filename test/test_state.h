// What the parts of the Test Mode program share: the score record, the
// content buffers and the mark columns under the choice bar.
#pragma once

#include <cstdint>

#include "content/help_file.h"
#include "content/passage_file.h"
#include "content/question_file.h"
#include "content/score_file.h"

namespace test_mode {

constexpr int kPositions = 5;  // SKIP and the four choices

struct TestState {
  ScoreRecord score;
  QuestionBuffer* questions;
  HelpBuffer* help;
  PassageBuffer* passage;
  int16_t choice_column[kPositions];  // window 0 column of each mark
};
extern TestState state;

constexpr const char* kHelpFileName = "zeb_r.hlp";

// Sets the status by the test's rule and rewrites the score file.
void save_scores();

}  // namespace test_mode
