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
    {1, "   <F1> to Examine ALL Questions    ", keys::kF1, kExamineAll},
    {4, "   <F3> to Examine CORRECT Answers  ", keys::kF3, kExamineCorrect},
    {7, "   <F5> to Examine INCORRECT Answers", keys::kF5, kExamineIncorrect},
};

constexpr Option kStartOptions[] = {
    {1, " <F1> -  Start from beginning", keys::kF1, 1},
    {3, " <F3> -  Start at Question 11", keys::kF3, 2},
    {5, " <F5> -  Start at Question 21", keys::kF5, 3},
    {7, " <F7> -  Start at Question 31", keys::kF7, 4},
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
  if (review.direction == kSearchFoundNothing) {
    put(11, "           NO MATCHES FOUND", attr::kLightMagenta);
    review.direction = 0;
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
