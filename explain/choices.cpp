#include "explain/choices.h"

#include <cstdio>

#include "explain/state.h"
#include "windows/windows.h"

namespace explain_mode {

ExplanationWindow explanation_window;

namespace {

constexpr int kChoiceWindow = 5;
constexpr int kExplainWindow = 2;
constexpr int kExplainBottom = 19;
constexpr int kRowsAboveBottom = kExplainBottom - 1;

void put(int window, int row, int col, const char* text, int attribute) {
  WINDOW_XY(window, row, col);
  WINDOW_PUTS(window, text, attribute);
}

// A header line, then the block's lines.
void write_part(const char* header,
                int index,
                const Block& block,
                int attribute) {
  char line[40];
  std::snprintf(line, sizeof line, "%s %s\n", header, choice_text(index));
  WINDOW_PUTS(kExplainWindow, line, 7);
  for (int i = 0; i < block.lines; ++i) {
    WINDOW_PUTS(kExplainWindow, state.questions->line(block.first + i),
                attribute);
  }
}

}  // namespace

void SHOW_CHOICES(const QuestionRecord& record, int chosen) {
  CLEAR_WINDOW(kChoiceWindow);
  int best = choice_index(record.letter_set, record.best);
  int mine = choice_index(record.letter_set, chosen);
  put(1, record.choice_row[record.best - 1], 0, mark_text(best), 112);
  int colour = chosen == record.best ? 10 : 12;
  put(kChoiceWindow, 0, mine == 0 ? 3 : 5, choice_text(mine), colour);
  // Under the bar of the window's title.
  put(kChoiceWindow, 0, 12, "|", 7);
  put(kChoiceWindow, 0, 17, choice_text(best), colour);
}

void OPEN_EXPLANATION(const QuestionRecord& record,
                      int chosen,
                      const ExplanationLayout& layout) {
  int top = kRowsAboveBottom - layout.rows;
  MAKE_WINDOW(kExplainWindow, " EXPLANATION ", top, 3, kExplainBottom, 77, 1);
  explanation_window.top_row = top;
  DISPLAY_WINDOW(kExplainWindow, FRAME_DOUBLE);
  CLEAR_WINDOW(kExplainWindow);
  WINDOW_XY(kExplainWindow, 0, 0);
  if (layout.differs) {
    write_part(" MY CHOICE:  ", choice_index(record.letter_set, chosen),
               layout.chosen, 12);
  }
  write_part(" BEST ANSWER:", choice_index(record.letter_set, record.best),
             layout.best, 10);
  explanation_window.shown = true;
}

void CLOSE_EXPLANATION() {
  CLOSE_WINDOW(kExplainWindow, 1);
  explanation_window.shown = false;
}

}  // namespace explain_mode
