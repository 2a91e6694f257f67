/*
 * Shows how the student's answer compares with the best one, as two letters with a mark in the
 * question and as a window of explanation. Both ways turn answer codes into letters through
 * choice_index with the record's letter set. The explanation's lines come from question::sitting,
 * whose buffer must still hold the question's file when open_explanation runs.
 */
#include "explain/choices.h"

#include <cstdio>

#include "explain/settings.h"
#include "question/sitting.h"
#include "windows/windows.h"

namespace explain_mode {

ExplanationWindow explanation_window;

namespace {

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
  WINDOW_PUTS(win::kExplanation, line, attr::kNormal);
  // block.first is a line number in the question buffer. A block of 0 lines leaves the header
  // alone.
  for (int i = 0; i < block.lines; ++i) {
    WINDOW_PUTS(win::kExplanation,
                question::sitting.questions->line(block.first + i), attribute);
  }
}

}  // namespace

void SHOW_CHOICES(const QuestionRecord& record, int chosen) {
  CLEAR_WINDOW(explain_win::kChoices);
  int best = choice_index(record.letter_set, record.best);
  int mine = choice_index(record.letter_set, chosen);
  // record.best counts from 1 and choice_row from 0, so a best of 3 reads choice_row[2]; best must
  // be at least 1 here.
  put(win::kQuestion, record.choice_row[record.best - 1], 0, mark_text(best),
      attr::kReverse);
  int colour = chosen == record.best ? attr::kRight : attr::kWrong;
  put(explain_win::kChoices, 0, mine == 0 ? 3 : 5, choice_text(mine), colour);
  // Under the bar of the window's title.
  put(explain_win::kChoices, 0, 12, "|", attr::kNormal);
  put(explain_win::kChoices, 0, 17, choice_text(best), colour);
}

void open_explanation(const QuestionRecord& record,
                      int chosen,
                      const ExplanationLayout& layout) {
  // The bottom edge stays at row 19 and the top moves up to fit: 5 rows give 18 - 5 = 13, which
  // leaves rows 14 to 18 inside the frame.
  int top = kRowsAboveBottom - layout.rows;
  MAKE_WINDOW(win::kExplanation, " EXPLANATION ", top, 3, kExplainBottom, 77,
              1);
  explanation_window.top_row = top;
  DISPLAY_WINDOW(win::kExplanation, FRAME_DOUBLE);
  CLEAR_WINDOW(win::kExplanation);
  WINDOW_XY(win::kExplanation, 0, 0);
  if (layout.differs) {
    write_part(" MY CHOICE:  ", choice_index(record.letter_set, chosen),
               layout.chosen, attr::kWrong);
  }
  write_part(" BEST ANSWER:", choice_index(record.letter_set, record.best),
             layout.best, attr::kRight);
  explanation_window.shown = true;
}

void close_explanation() {
  // Released and not just hidden, because the next opening makes the window again at its own
  // height. top_row keeps its last value; only shown changes.
  CLOSE_WINDOW(win::kExplanation, 1);
  explanation_window.shown = false;
}

}  // namespace explain_mode
