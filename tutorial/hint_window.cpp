/*
 * Keeps the one hint window of the tutorial and remembers which hint is in it and where. A caller
 * first asks whether the hint fits, then toggles it with the place it got. Scrolling goes through
 * a wrapper that takes the window off and opens it again from the remembered hint and place.
 */
#include "tutorial/hint_window.h"

#include "windows/windows.h"

namespace tutorial {

PassageHints passage_hints;

namespace {

constexpr int kLeft = 31, kRight = 75;
constexpr int kLowestBottom = 10;  // the row above the question text
constexpr int kHighestTop = 2;     // below the student line
// The top frame row of the tutorial's explanation window of c lines is
// kExplanationBase - c.
constexpr int kExplanationBase = 20;

bool shown = false;
const QuestionHint* shown_hint = nullptr;
HintPlace shown_place{};

void open_hint(const QuestionHint& hint, const HintPlace& place) {
  MAKE_WINDOW(win::kHint, " HINT ", place.top, kLeft, place.bottom, kRight, 1);
  DISPLAY_WINDOW(win::kHint, FRAME_DOUBLE_SIDES);
  CLEAR_WINDOW(win::kHint);
  for (int i = 0; i < hint.count; ++i) {
    WINDOW_XY(win::kHint, i, 0);
    // Hint lines are shown as they stand: no colour marks.
    WINDOW_PUTS_PLAIN(win::kHint, hint.lines[i], attr::kLightMagenta);
  }
  shown = true;
  // Only the address is kept, so the hint must live on while its window can be reopened.
  shown_hint = &hint;
  shown_place = place;
}

}  // namespace

// With 5 hint lines and a longest explanation of 8, bottom is 11, cut to 10, and top is 4: it
// fits. With 12 explanation lines bottom is 7 and top 1, above row 2: it does not.
bool hint_place(int hint_lines, int longest_explanation, HintPlace& place) {
  int bottom = kExplanationBase - longest_explanation - 1;
  if (bottom > kLowestBottom) {
    bottom = kLowestBottom;
  }
  place = HintPlace{bottom - hint_lines - 1, bottom};
  return hint_lines >= 1 && place.top >= kHighestTop;
}

int longest_explanation(const QuestionRecord& record) {
  int longest = 0;
  for (int c : record.explanation) {
    longest = c > longest ? c : longest;
  }
  return longest;
}

void reset_hints() {
  shown = false;
  shown_hint = nullptr;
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

void toggle_hint(const QuestionHint& hint, const HintPlace& place) {
  if (shown) {
    close_hint();
  } else {
    open_hint(hint, place);
  }
}

void with_hint_lifted(const std::function<void()>& scroll) {
  if (!shown) {
    scroll();
    return;
  }
  const QuestionHint& hint = *shown_hint;
  const HintPlace place = shown_place;
  close_hint();
  scroll();
  open_hint(hint, place);
}

}  // namespace tutorial
