// The time that each question was the one on the screen, in seconds of test
// time, kept in the time file beside the score file. A help page, the full
// passage view and the status window count for the question under them.
#pragma once

#include "formats/time_file.h"

namespace test_mode {

extern QuestionTimes question_times;

// Reads the times of earlier sittings and starts counting from this moment
// of the test clock, with no question on the screen yet.
void start_pacing();

// Counts the test seconds since the last count for the question that was
// on the screen; from now on `number` (1 to 40) is.
void question_shown(int number);

// Counts the test seconds since the last count for the question on the
// screen and saves the times. A time file that cannot be saved keeps its old
// content and the test goes on: the score file is what the test needs.
void save_times();

}  // namespace test_mode
