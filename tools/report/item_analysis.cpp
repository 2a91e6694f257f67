/*
 * Ranks the attempts that hold an answer by total correct, then counts for each question who
 * answered, which choice they took and who was right, the last also within the top and bottom
 * groups. The counts stay whole numbers; callers turn them into fractions afterwards with share
 * and discrimination, passing the attempt count or group size kept in ItemAnalysis. choice_letter
 * stands apart from the counting and only turns a code into its printed letter.
 */
#include "tools/report/item_analysis.h"

#include <algorithm>

#include "formats/letter_set.h"

namespace report {

ItemAnalysis analyse_items(const std::vector<Attempt>& attempts,
                           const ClassKey& key) {
  std::vector<const Attempt*> ranked;
  for (const Attempt& attempt : attempts) {
    if (holds_answer(attempt)) {
      ranked.push_back(&attempt);
    }
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Attempt* a, const Attempt* b) {
                     return a->tally.correct > b->tally.correct;
                   });
  ItemAnalysis analysis;
  analysis.attempts = static_cast<int>(ranked.size());
  if (analysis.attempts > 0) {
    // Adding 50 rounds to the nearest: 30 attempts give 860 / 100 = 8, and a single one gives 0,
    // raised to 1.
    analysis.group_size =
        std::max(1, (analysis.attempts * kGroupPercent + 50) / 100);
  }
  int n = analysis.attempts;
  int k = analysis.group_size;
  for (int q = 0; q < kQuestionCount; ++q) {
    ItemFigures item;
    item.question = q + 1;
    item.key = key.table[q];
    for (int i = 0; i < n; ++i) {
      int code = ranked[i]->record.answers[q];
      bool right = score::is_correct(code, item.key);
      if (code >= 1 && code <= 4) {
        ++item.answered;
        ++item.chose[code - 1];
      }
      if (right) {
        ++item.right;
        if (i < k) {
          ++item.top_right;
        }
        if (i >= n - k) {
          ++item.bottom_right;
        }
      }
    }
    analysis.items.push_back(item);
  }
  return analysis;
}

double share(int part, int whole) {
  return whole == 0 ? 0.0 : static_cast<double>(part) / whole;
}

double discrimination(const ItemFigures& item, int group_size) {
  return share(item.top_right, group_size) -
         share(item.bottom_right, group_size);
}

const char* choice_letter(int question, int code) {
  // Each letter of the two sets as a string of its own.
  struct Letters {
    // Zero-filled, so the second char of each entry ends the string.
    char text[kLetterSetCount][4][2] = {};
  };
  static const Letters kLetters = [] {
    Letters letters;
    for (int set = 0; set < kLetterSetCount; ++set) {
      for (int k = 0; k < 4; ++k) {
        letters.text[set][k][0] = kChoiceLetters[set][k];
      }
    }
    return letters;
  }();
  if (code < 1 || code > 4) {
    return "?";
  }
  return kLetters.text[letter_set_of_question(question)][code - 1];
}

}  // namespace report
