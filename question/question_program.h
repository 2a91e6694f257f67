// What sets one question program apart from the others, as data: its
// windows, frame texts, files, viewers and the shape of its question
// screen. Each program defines one QuestionProgram and passes it to
// open_sitting.
#pragma once

#include <functional>
#include <vector>

#include "content/help_file.h"
#include "content/passage_file.h"
#include "formats/score_file.h"

namespace question {

// One MAKE_WINDOW call of the program's start-up.
struct WindowSpec {
  int number;
  const char* title;
  int top_row, left_col, bottom_row, right_col;
  int framed;
};

struct QuestionProgram {
  // Start-up.
  bool sets_text_mode;  // SET_VIDEO_MODE(3) before the check
  const char* title;    // of window 0, the frame
  // The program's own windows, made after the shared ones (the frame, the
  // question area, the passage strip and the help window) in this order.
  std::vector<WindowSpec> own_windows;
  const char* key_line;  // screen row 24 from column 0
  // Window 0 row 22 holds one of these two.
  const char* bracket_line = nullptr;   // the mark brackets
  const char* step_key_line = nullptr;  // the step keys, when no answers
  PassageKeysPlace passage_keys;
  const char* help_file;
  HelpViewer help_viewer;
  ScoreFields score_fields;

  // The question screen.
  PassageLoadRule passage_rule;
  const char* number_format;      // of the question number at (0, 9, 12)
  bool shows_topic;               // "TOPIC: " and its name on row 0
  const char* choice_bars[2];     // window 0 row 21, by letter set
  const char* letter_keys[2];     // lower case, position by position
  std::vector<int> mark_columns;  // window 0 columns on the bracket line

  // Stepping.
  bool forward_only;  // no way back to an earlier question
  // Wraps every question-file load (a test clock gives the time back);
  // empty: the load runs as it is.
  std::function<void(const std::function<void()>& load)> around_load;
  // Runs after every question-file load, on the loaded file; may be empty.
  std::function<void()> after_load;

  // Start-up reads the score file before the help file (Explanation Mode).
  bool reads_scores_first = false;
};

}  // namespace question
