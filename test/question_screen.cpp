/*
 * Draws one question into the frame and runs the key loop that picks its answer. ASK_QUESTION
 * takes the record from the question buffer, brings up its passage, draws the texts and hands the
 * stored code to GET_ANSWER, then puts the choice back into state.score.answers. Negative results
 * are step codes for the caller and leave the stored answer alone. The buffers and mark columns in
 * state must be set before the first call.
 */
#include "test/question_screen.h"

#include <cctype>
#include <cstdio>

#include "content/help_file.h"
#include "content/passage_file.h"
#include "content/question_file.h"
#include "test/clock.h"
#include "test/status_window.h"
#include "test/test_state.h"
#include "windows/windows.h"

namespace test_mode {
namespace {

constexpr const char* kChoiceBars[] = {
    " SKIP   A     B     C     D",
    " SKIP   F     G     H     J",
};
// A letter's index is its mark position: 's' is 0, and 'c' and 'h' are both 3. The rows must stay
// in the same order as kChoiceBars, since letter_set indexes both.
constexpr const char* kKeyStrings[] = {"sabcd", "sfghj"};

constexpr int kMarkRow = 22;  // window 0, the bracket line

void draw_mark(int pos, const char* text, int attribute) {
  WINDOW_XY(0, kMarkRow, state.choice_column[pos]);
  WINDOW_PUTS(0, text, attribute);
}

// What an extended key does; the mark position moves with Left and Right.
int act_on_scan(int scan, int pos) {
  switch (scan) {
    case keys::kF1:
      SHOW_HELP_PAGE(*state.help, 1, kTestHelpViewer);
      break;
    case keys::kF7:
      toggle_clock();
      break;
    case keys::kF8:
      show_time_status();
      break;
    case keys::kHome:
      SHOW_PASSAGE_FULL(*state.passage);
      break;
    case keys::kUp:
      SCROLL_PASSAGE(*state.passage, +1);
      break;
    case keys::kDown:
      SCROLL_PASSAGE(*state.passage, -1);
      break;
    case keys::kLeft:
      return pos - 1;
    case keys::kRight:
      return pos + 1;
    default:
      break;
  }
  return pos;
}

}  // namespace

int GET_ANSWER(const char* key_string, int stored_code) {
  // A code outside the choices (9, or one no writer produces) starts on
  // SKIP, so the mark never leaves the table of columns.
  int pos = stored_code >= 1 && stored_code <= 4 ? stored_code : 0;
  draw_mark(pos, "X", 3);
  for (;;) {
    if (!clock_until_key()) {
      return kStepQuit;
    }
    int key = WINDOW_GETCHE(0);
    // The old mark goes before the key is handled; a key that does not return gets it drawn again
    // at the end of the pass.
    draw_mark(pos, " ", 7);
    int c = keys::character(key);
    if (c != 0) {
      c = std::tolower(c);
      int k = CHAR_POS(key_string, c);
      // The match is counted from 1, with 0 for none: 'b' in "sabcd" gives 3, so position 2 is
      // returned.
      if (k != 0) {
        return k - 1;
      }
      if (c == keys::kEnter) {
        return pos;
      }
      if (c == keys::kEsc) {
        return kStepQuit;
      }
      if (c == keys::kSpace) {
        ++pos;
      }
    } else {
      int scan = keys::scan_code(key);
      if (scan == keys::kF3) {
        return kStepPrevious;
      }
      pos = act_on_scan(scan, pos);
    }
    // Right or Space from 4 gives 5 and wraps to SKIP; Left from 0 gives -1 and wraps to 4.
    if (pos == kPositions) {
      pos = 0;
    } else if (pos == -1) {
      pos = kPositions - 1;
    }
    draw_mark(pos, "X", 3);
  }
}

int ASK_QUESTION(int start) {
  const QuestionRecord record = read_record(*state.questions, start);
  FOLLOW_PASSAGE(*state.passage, record.passage,
                 PassageLoadRule::kWhenDifferent);

  char number[8];
  std::snprintf(number, sizeof number, "%2d", record.number);
  WINDOW_XY(0, 9, 2);
  WINDOW_PUTS(0, "QUESTION: ", 7);
  WINDOW_XY(0, 9, 12);
  WINDOW_PUTS(0, number, 14);

  WINDOW_XY(0, 0, 2);
  WINDOW_PUTS(0, "STUDENT: ", 7);
  WINDOW_XY(0, 0, 11);
  WINDOW_PUTS_PLAIN(0, state.score.name, 3);

  CLEAR_WINDOW(1);
  WINDOW_XY(1, 0, 0);
  // The text lines follow the record's line at start, so the first one drawn is start + 1.
  for (int i = 1; i <= record.text_lines; ++i) {
    WINDOW_PUTS(1, state.questions->line(start + i), 3);
  }

  WINDOW_XY(0, 21, 0);
  WINDOW_PUTS(0, kChoiceBars[record.letter_set], 7);

  // read_record keeps the number within 1 to 40.
  int16_t& entry = state.score.answers[record.number - 1];
  int r = GET_ANSWER(kKeyStrings[record.letter_set], entry);
  // SKIP is position 0 but is stored under its own code, which keeps a skipped question apart from
  // an unanswered one.
  if (r == 0) {
    r = ANSWER_SKIPPED;
  }
  if (r > 0) {
    entry = static_cast<int16_t>(r);
  }
  return r;
}

}  // namespace test_mode
