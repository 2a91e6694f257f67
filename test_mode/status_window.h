// The " SESSION STATUS " window (window 6): the time left with the counts of
// the questions viewed, answered and skipped, or one of the end messages.
#pragma once

#include "formats/score_file.h"

namespace test_mode {

enum StatusMode {
  kStatusTime = 0,
  kStatusTestCompleted = 1,
  kStatusFirstQuestion = 2,
  kStatusLastQuestion = 3,
  kStatusTimeExpired = 4,
};

struct AnswerCounts {
  int viewed;
  int answered;  // codes 1 to 5
  int skipped;   // code 9
};
AnswerCounts count_answers(const ScoreRecord& record);

// Returns after the Space bar. In the end-of-test box (mode 3) Esc writes
// the score file and ends the program instead.
void SHOW_STATUS(int mode, const char* text);

// F8: the status window with the time left at the latest poll and the
// counts.
void show_time_status();

}  // namespace test_mode
