#include "tutorial/hint_window.h"

#include "windows/windows.h"

namespace tutorial {

PassageHints passage_hints;

namespace {

bool shown = false;

}  // namespace

void reset_hints() {
  shown = false;
  passage_hints = PassageHints{};
}

bool hint_open() {
  return shown;
}

void close_hint() {
  if (shown) {
    CLOSE_WINDOW(win::kHint, 1);
    shown = false;
  }
}

void toggle_hint(const QuestionHint& hint) {
  if (shown) {
    close_hint();
    return;
  }
  MAKE_WINDOW(win::kHint, " HINT ", 20 - hint.count, 31, 21, 75, 1);
  DISPLAY_WINDOW(win::kHint, FRAME_DOUBLE_SIDES);
  CLEAR_WINDOW(win::kHint);
  for (int i = 0; i < hint.count; ++i) {
    WINDOW_XY(win::kHint, i, 0);
    // Hint lines are shown as they stand: no colour marks.
    WINDOW_PUTS_PLAIN(win::kHint, hint.lines[i], attr::kLightMagenta);
  }
  shown = true;
}

}  // namespace tutorial
