// The student who reads no question: in each one, the choice with the most
// content words that its passage also holds. A test that this student passes
// rewards matching words instead of reading.
#include <string>

#include "formats/file_names.h"
#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/text_lines.h"
#include "tools/content_check/words.h"

namespace content_check {

namespace {

constexpr int kMaxHits = 12;           // chance gives 10 of 40
constexpr int kMaxHitsPerPassage = 4;  // of 10
constexpr int kPerPassage = kQuestions / kPassages;

// The choice (0 to 3) with the most words found in the passage, or -1 on a
// tie: a student who cannot tell two choices apart guesses.
int matched_choice(const Words& passage, const std::string (&choices)[4]) {
  int best = -1, most = -1;
  for (int k = 0; k < 4; ++k) {
    int found = 0;
    for (const std::string& key : content_keys(choices[k])) {
      found += passage.count(key) != 0 ? 1 : 0;
    }
    if (found > most) {
      most = found;
      best = k;
    } else if (found == most) {
      best = -1;
    }
  }
  return best;
}

}  // namespace

void check_word_match(const std::string& folder,
                      const QuestionFacts& facts,
                      FaultList& faults) {
  int total = 0;
  for (int p = 1; p <= kPassages; ++p) {
    // The passage's own faults are check_passage's to report.
    FaultList ignored;
    std::string passage_name = passage_file_name(p);
    TextFile passage =
        load_checked(folder, passage_name, LastLineEnd::kRequired, ignored);
    if (!passage.present) {
      continue;
    }
    std::string text;
    for (int i = 2; i <= passage.count(); ++i) {
      text += passage.line(i) + " ";
    }
    Words words = content_keys(text);
    int hits = 0;
    for (int q = kPerPassage * (p - 1); q < kPerPassage * p; ++q) {
      if (facts.best[q] == 0 || facts.choices[q][0].empty()) {
        continue;
      }
      hits += matched_choice(words, facts.choices[q]) == facts.best[q] - 1;
    }
    if (hits > kMaxHitsPerPassage) {
      faults.add(question_file_name(p), 0, rule::kWordMatchPassage,
                 std::to_string(hits) + " of " + std::to_string(kPerPassage));
    }
    total += hits;
  }
  if (total > kMaxHits) {
    faults.add(kAnalysisFileName, 2, rule::kWordMatch,
               std::to_string(total) + " questions");
  }
}

}  // namespace content_check
