#include <string>

#include "formats/file_names.h"
#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/text_lines.h"

namespace content_check {

namespace {

constexpr const char* kName = kAnalysisFileName;
// The title is read with a line reader of kAnalysisTitleSize bytes.
constexpr int kTitleChars = kAnalysisTitleSize - 2;
// The rules name these limits in their words.
static_assert(kTitleChars == 22 && kAnalysisTableSlots == 80);
// An even spread is 10 of 40 for each choice; these bounds allow three either way.
constexpr int kMinEach = 7;
constexpr int kMaxEach = 13;
// A little above what chance gives (10 of 40).
constexpr int kMaxBestLongest = 12;

// True for an empty text as well, so the caller tests the length first.
bool all_digits(const std::string& text) {
  for (char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

}  // namespace

void check_key(const std::string& folder,
               const QuestionFacts& facts,
               FaultList& faults) {
  TextFile file = load_checked(folder, kName, LastLineEnd::kRequired, faults);
  if (!file.present) {
    return;
  }
  if (static_cast<int>(file.line(1).size()) > kTitleChars) {
    faults.add(kName, 1, rule::kKeyTitle);
  }
  const std::string& digits = file.line(2);
  if (digits.size() != 2 * kQuestions || !all_digits(digits)) {
    faults.add(kName, 2, rule::kKeyDigits);
    return;
  }
  // Every character after the 80th would be read into no slot; a line end
  // there is the only thing allowed.
  if (file.count() > 2) {
    faults.add(kName, 3, rule::kKeyTrailing);
  }
  // Indexed by the choice itself, 1 to 4, hence five slots.
  int uses[5] = {};
  for (int q = 0; q < kQuestions; ++q) {
    int key = digits[static_cast<size_t>(q)] - '0';
    // Question 3 has its answer at index 2 and its topic at index 42.
    int topic = digits[static_cast<size_t>(kQuestions + q)] - '0';
    std::string which = "question " + std::to_string(q + 1);
    if (key < 1 || key > 4) {
      faults.add(kName, 2, rule::kKeyRange, which);
    } else {
      ++uses[key];
      // A fact of 0 means the question file gave no answer to compare with.
      if (facts.best[q] != 0 && facts.best[q] != key) {
        faults.add(kName, 2, rule::kKeyMismatch,
                   which + ": key " + std::to_string(key) + ", file " +
                       std::to_string(facts.best[q]));
      }
    }
    if (topic < 1 || topic > 4) {
      faults.add(kName, 2, rule::kKeyTopicRange, which);
    } else if (facts.topic[q] != 0 && facts.topic[q] != topic) {
      faults.add(kName, 2, rule::kKeyTopicMismatch,
                 which + ": topic " + std::to_string(topic) + ", file " +
                     std::to_string(facts.topic[q]));
    }
  }
  int longest = 0;
  for (bool cue : facts.best_longest) {
    longest += cue ? 1 : 0;
  }
  // Twelve questions still pass; the thirteenth makes it a fault.
  if (longest > kMaxBestLongest) {
    faults.add(kName, 2, rule::kLengthCue,
               std::to_string(longest) + " questions");
  }
  for (int c = 1; c <= 4; ++c) {
    // Keys out of range were not counted, so they can also push a choice below 7 here.
    if (uses[c] < kMinEach || uses[c] > kMaxEach) {
      faults.add(
          kName, 2, rule::kKeySpread,
          "choice " + std::to_string(c) + ": " + std::to_string(uses[c]));
    }
  }
}

}  // namespace content_check
