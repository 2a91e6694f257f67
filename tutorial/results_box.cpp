/*
 * Draws the topic tally as a table in the status window and holds the program there until the key
 * for the mode is pressed. The counts are raised elsewhere, as questions are shown and answered;
 * here they are only read.
 */
#include "tutorial/results_box.h"

#include <cstdio>

#include "question/question_screen.h"
#include "windows/windows.h"

namespace tutorial {

TopicTally tally;

namespace {

constexpr const char* kModeLines[] = {
    "                                      ",
    "-TEST COMPLETED-",
    "-LAST QUESTION- ",
};

// Every other key is read and dropped.
void wait_for_character(int character) {
  while (keys::character(WINDOW_GETCHE(win::kFrame)) != character) {
  }
}

}  // namespace

void RESULTS_BOX(int mode) {
  const int w = win::kStatus;
  DISPLAY_WINDOW(w, FRAME_DOUBLE);
  CLEAR_WINDOW(w);
  WINDOW_XY(w, 0, 0);
  WINDOW_PUTS(w, "                                  CORRECT", attr::kNormal);
  WINDOW_XY(w, 1, 0);
  WINDOW_PUTS(w, "  TOPIC           QUESTIONS    try 1   try 2", attr::kNormal);
  for (int t = 1; t <= 4; ++t) {
    char line[80];
    std::snprintf(line, sizeof line, " %s   %2d        %2d      %2d",
                  question::topic_name(t), tally.shown[t], tally.try1[t],
                  tally.try2[t]);
    // Topic 1 stands on row 3 and topic 4 on row 6, under the two heading rows.
    WINDOW_XY(w, t + 2, 0);
    WINDOW_PUTS(w, line, attr::kLightMagenta);
  }
  WINDOW_XY(w, 8, 17);
  // The mode is the index into kModeLines, so the two must keep the same order.
  WINDOW_PUTS(w, kModeLines[mode], attr::kNotice);
  if (mode == kResultsLast) {
    WINDOW_XY(w, 9, 20);
    WINDOW_PUTS(w, "<ESC> EXIT", attr::kNormal);
    wait_for_character(keys::kEsc);
  } else {
    WINDOW_XY(w, 9, 15);
    WINDOW_PUTS(w, "<SPACE BAR> CONTINUE", attr::kNormal);
    wait_for_character(keys::kSpace);
  }
  CLOSE_WINDOW(w, 0);
}

}  // namespace tutorial
