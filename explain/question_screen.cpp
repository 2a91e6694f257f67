#include "explain/question_screen.h"

#include <cstdio>

#include "content/passage_file.h"
#include "content/question_file.h"
#include "explain/choices.h"
#include "explain/explanation.h"
#include "explain/review.h"
#include "explain/state.h"
#include "windows/windows.h"

namespace explain_mode {
namespace {

constexpr int kStepQuit = -99;
constexpr int kStepPrevious = -97;
constexpr int kCoverWindow = 9;
constexpr int kChoiceWindow = 5;
// An explanation with its top row above this reaches into the passage
// strip, which the arrow keys scroll.
constexpr int kStripClearRow = 10;

constexpr const char* kTopicNames[] = {
    "", " PROSE FICTION    ", " HUMANITIES       ", " SOCIAL STUDIES   ",
    " NATURAL SCIENCES "};

void show_search_cover() {
  DISPLAY_WINDOW(kCoverWindow, FRAME_SINGLE);
  CLEAR_WINDOW(kCoverWindow);
  WINDOW_XY(kCoverWindow, 15, 29);
  WINDOW_PUTS(kCoverWindow, "S E A R C H I N G", 12);
}

void follow_passage(int number) {
  int before = passage_strip.loaded;
  FOLLOW_PASSAGE(*state.passage, number,
                 PassageLoadRule::kWhenPositiveDifferent);
  if (passage_strip.loaded != before && windows[kCoverWindow].shown != 0) {
    review.loaded_under_cover = true;
  }
}

void put(int window, int row, int col, const char* text, int attribute) {
  WINDOW_XY(window, row, col);
  WINDOW_PUTS(window, text, attribute);
}

void draw_question(const QuestionRecord& record) {
  char number[8];
  std::snprintf(number, sizeof number, " %2d ", record.number);
  put(0, 9, 2, "QUESTION: ", 7);
  put(0, 9, 12, number, 14);
  put(0, 0, 2, "STUDENT: ", 7);
  WINDOW_XY(0, 0, 11);
  WINDOW_PUTS_PLAIN(0, state.score.name, 3);
  put(0, 0, 51, "TOPIC: ", 7);
  put(0, 0, 57, kTopicNames[record.topic], 3);
  CLEAR_WINDOW(1);
  WINDOW_XY(1, 0, 0);
  for (int i = 1; i <= record.text_lines; ++i) {
    WINDOW_PUTS(1, state.questions->line(record.start + i), 3);
  }
}

// The keys that end the wait: the step returned and the search direction
// set first (0: unchanged).
struct StepKey {
  int character;  // 0 for an extended key
  int scan;
  int step;
  int direction;
};
constexpr StepKey kStepKeys[] = {
    {keys::kEsc, 0, kStepQuit, 0},
    {keys::kSpace, 0, kStepNext, kSearchForward},
    {0, keys::kF3, kStepPrevious, kSearchBackward},
    {0, keys::kF5, kToggleExplanation, 0},
    {0, keys::kF6, kToggleChoices, 0},
};

// The arrows scroll the strip; a tall explanation over it closes first.
void scroll_strip(int direction) {
  if (explanation_window.shown && explanation_window.top_row < kStripClearRow) {
    CLOSE_EXPLANATION();
  }
  SCROLL_PASSAGE(*state.passage, direction);
}

// The extended keys that act and keep the wait going.
struct ViewKey {
  int scan;
  void (*act)();
};
constexpr ViewKey kViewKeys[] = {
    {keys::kF1, [] { SHOW_HELP_PAGE(*state.help, 1, kTestHelpViewer); }},
    {keys::kHome, [] { SHOW_PASSAGE_FULL(*state.passage); }},
    {keys::kUp, [] { scroll_strip(+1); }},
    {keys::kDown, [] { scroll_strip(-1); }},
};

}  // namespace

void CLOSE_SEARCH_COVER() {
  if (windows[kCoverWindow].shown == 0) {
    return;
  }
  CLOSE_WINDOW(kCoverWindow, 0);
  if (review.loaded_under_cover) {
    SHOW_PASSAGE_TOP(*state.passage);
    review.loaded_under_cover = false;
  }
}

int QUESTION_KEYS() {
  for (;;) {
    int key = WINDOW_GETCHE(0);
    int c = keys::character(key);
    int scan = c == 0 ? keys::scan_code(key) : 0;
    for (const StepKey& k : kStepKeys) {
      if (k.character == c && k.scan == scan) {
        if (k.direction != 0) {
          review.direction = k.direction;
        }
        return k.step;
      }
    }
    for (const ViewKey& k : kViewKeys) {
      if (c == 0 && k.scan == scan) {
        k.act();
      }
    }
  }
}

int SHOW_QUESTION(int start) {
  const QuestionRecord record = read_record(*state.questions, start);
  follow_passage(record.passage);
  if (review.mode != kExamineAll) {
    show_search_cover();
  }
  // read_record keeps the number within 1 to 40.
  int chosen = state.score.answers[record.number - 1];
  switch (examine_question(review.mode, record.number, chosen, record.best,
                           review.seen)) {
    case Verdict::kNoneIncorrect:
      return kStepNoneIncorrect;
    case Verdict::kNoneCorrect:
      return kStepNoneCorrect;
    case Verdict::kPassOver:
      return review.direction;
    case Verdict::kShow:
      break;
  }
  CLOSE_SEARCH_COVER();
  draw_question(record);
  const ExplanationLayout layout = explanation_layout(record, chosen);
  // The cursor waits at the bottom right.
  WINDOW_XY(0, 23, 76);
  explanation_window = ExplanationWindow{};
  bool choices_shown = true;
  DISPLAY_WINDOW(kChoiceWindow, FRAME_DOUBLE_SIDES);
  SHOW_CHOICES(record, chosen);
  int r;
  for (;;) {
    r = QUESTION_KEYS();
    if (r == kToggleExplanation) {
      if (explanation_window.shown) {
        CLOSE_EXPLANATION();
      } else {
        OPEN_EXPLANATION(record, chosen, layout);
      }
    } else if (r == kToggleChoices) {
      if (choices_shown) {
        CLOSE_WINDOW(kChoiceWindow, 0);
      } else {
        DISPLAY_WINDOW(kChoiceWindow, FRAME_DOUBLE_SIDES);
        SHOW_CHOICES(record, chosen);
      }
      choices_shown = !choices_shown;
    } else {
      break;
    }
  }
  if (explanation_window.shown) {
    CLOSE_EXPLANATION();
  }
  CLOSE_WINDOW(kChoiceWindow, 0);
  return r;
}

}  // namespace explain_mode
