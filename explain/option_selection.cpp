/*
 * Draws two key menus in one window and turns the key pressed into an examine mode or a starting
 * passage. Both menus go through choose, which draws a table of options and blocks until a key
 * matches one. SELECT_EXAMINE leaves the window open but cleared, so SELECT_START must follow it
 * to draw the second menu and close the window.
 */
#include "explain/option_selection.h"

#include <cstddef>

#include "explain/review.h"
#include "explain/settings.h"
#include "windows/windows.h"

namespace explain_mode {
namespace {

// A line of the selection and the extended key that chooses its value.
struct Option {
  int row;
  const char* line;
  int scan;
  int value;
};

constexpr Option kExamineOptions[] = {
    {.row = 1,
     .line = "   <F1> to Examine ALL Questions    ",
     .scan = keys::kF1,
     .value = kExamineAll},
    {.row = 4,
     .line = "   <F3> to Examine CORRECT Answers  ",
     .scan = keys::kF3,
     .value = kExamineCorrect},
    {.row = 7,
     .line = "   <F5> to Examine INCORRECT Answers",
     .scan = keys::kF5,
     .value = kExamineIncorrect},
};

// The value is the passage number: with ten questions to a passage, question 21 opens passage 3.
constexpr Option kStartOptions[] = {
    {.row = 1,
     .line = " <F1> -  Start from beginning",
     .scan = keys::kF1,
     .value = 1},
    {.row = 3,
     .line = " <F3> -  Start at Question 11",
     .scan = keys::kF3,
     .value = 2},
    {.row = 5,
     .line = " <F5> -  Start at Question 21",
     .scan = keys::kF5,
     .value = 3},
    {.row = 7,
     .line = " <F7> -  Start at Question 31",
     .scan = keys::kF7,
     .value = 4},
};

void put(int row, const char* text, int attribute) {
  WINDOW_XY(explain_win::kOptions, row, 0);
  WINDOW_PUTS(explain_win::kOptions, text, attribute);
}

// Writes the lines and the exit line, then waits for one of the options'
// keys; Esc ends the program, every other key is ignored.
template <size_t N>
int choose(const Option (&options)[N]) {
  for (const Option& option : options) {
    put(option.row, option.line, attr::kNormal);
  }
  put(12, "              <ESC> EXIT", attr::kNormal);
  for (;;) {
    int key = WINDOW_GETCHE(win::kFrame);
    if (keys::character(key) == keys::kEsc) {
      EXIT_PROGRAM(EXIT_NORMAL);
    }
    // The options are extended keys, which have character 0. A key with a character is dropped
    // here, before its scan code could be compared with theirs.
    if (keys::character(key) != 0) {
      continue;
    }
    for (const Option& option : options) {
      if (keys::scan_code(key) == option.scan) {
        return option.value;
      }
    }
  }
}

}  // namespace

void SELECT_EXAMINE() {
  DISPLAY_WINDOW(explain_win::kOptions, FRAME_DOUBLE);
  CLEAR_WINDOW(explain_win::kOptions);
  if (review.direction == Search::kFoundNothing) {
    put(11, "           NO MATCHES FOUND", attr::kLightMagenta);
    // Shows the message once, and lets step_of read the next search as forward.
    review.direction = Search::kUnset;
  }
  review.mode = choose(kExamineOptions);
  CLEAR_WINDOW(explain_win::kOptions);
}

int SELECT_START() {
  int passage = choose(kStartOptions);
  CLOSE_WINDOW(explain_win::kOptions, 0);
  return passage;
}

}  // namespace explain_mode
