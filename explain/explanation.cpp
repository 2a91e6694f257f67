/*
 * Works out which lines the explanation window shows and how many rows they take, and supplies the
 * choice and mark texts. Answer codes that are not choices fall back to the skipped line.
 */
#include "explain/explanation.h"

namespace explain_mode {
namespace {

constexpr const char* kChoiceTexts[] = {"skipped", " A ", " B ", " C ", " D ",
                                        " F ",     " G ", " H ", " J "};
constexpr const char* kMarkTexts[] = {"",   "A ", "B ", "C ", "D ",
                                      "F ", "G ", "H ", "J "};
// Taken from kChoiceTexts but bounds both tables, so kMarkTexts must keep the same length.
constexpr int kTextCount = sizeof kChoiceTexts / sizeof kChoiceTexts[0];

bool is_choice(int code) {
  return code >= 1 && code <= 4;
}

Block choice_block(const QuestionRecord& record, int code) {
  if (!is_choice(code)) {
    return Block{kSkippedLine, 1};
  }
  return Block{record.explanation_first[code - 1],
               record.explanation[code - 1]};
}

int text_slot(int index) {
  return index >= 0 && index < kTextCount ? index : 0;
}

}  // namespace

ExplanationLayout explanation_layout(const QuestionRecord& record, int chosen) {
  ExplanationLayout layout{};
  layout.best = choice_block(record, record.best);
  // The extra row is the header: a best explanation of 5 lines and a differing choice of 3 give 6
  // + 4 = 10.
  layout.rows = layout.best.lines + 1;
  layout.differs = chosen != record.best;
  if (layout.differs) {
    layout.chosen = choice_block(record, chosen);
    layout.rows += layout.chosen.lines + 1;
  }
  return layout;
}

int choice_index(int letter_set, int code) {
  // Code 2 gives 4 + 2 = 6, " G ", in letter set 1 and 2, " B ", in any other set.
  return is_choice(code) ? 4 * (letter_set == 1 ? 1 : 0) + code : 0;
}

const char* choice_text(int index) {
  return kChoiceTexts[text_slot(index)];
}

const char* mark_text(int index) {
  return kMarkTexts[text_slot(index)];
}

}  // namespace explain_mode
