// The time file "sr_time.dat" beside the score file: the whole seconds of
// test time that each of the forty questions was the one on the screen,
// summed over every visit and every sitting of Test Mode.
#pragma once

#include <cstdint>
#include <string>

#include "formats/file_names.h"
#include "formats/score_file.h"

struct QuestionTimes {
  int32_t seconds[kQuestionCount] = {};  // index q for question q + 1
};

// Reads the file at path: line k after none holds question k's seconds. A
// missing or unreadable file, a missing line, and a line that is not a
// number read as 0; a number is kept within 0 to the test's 2100 seconds.
// Never fails: the times are a side record that must not stop a test.
QuestionTimes read_time_file(const char* path);

// The forty lines, each "%d" and CR LF.
std::string time_file_text(const QuestionTimes& times);

// Whether any question has a time.
bool holds_time(const QuestionTimes& times);

// Rewrites the time file in the current folder with platform::save_file;
// false when it could not be saved (the old content is then kept).
bool write_time_file(const QuestionTimes& times);

// The time file's name for a score file's path: "sr_time.dat" beside
// "sr_zeb.dat", and "STAMP.time" beside a kept "STAMP.dat".
std::string time_path_for(const std::string& score_path);
