/*
 * Checks the six-line score file in two respects at once: whether each line has a valid form, and
 * whether the values are those of an unused file. Form faults are added line by line, while a
 * running flag gathers the second answer and is reported last for the whole file. A file from a
 * started test can therefore be well formed and still get that one fault.
 */
#include <string>

#include "formats/file_names.h"
#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/text_lines.h"

namespace content_check {

namespace {

constexpr const char* kName = kScoreFileName;
// The name field holds 23 characters; with a CR it still ends its line.
constexpr int kNameChars = kNameSize - 2;
// The rules name these limits in their words.
static_assert(kNameChars == 22 && kTestSeconds == 2100);

// Empty text is refused, so a caller that passes this test has at least one digit to convert.
bool digits_only(const std::string& text) {
  if (text.empty()) {
    return false;
  }
  for (char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

}  // namespace

void check_score_file(const std::string& folder, FaultList& faults) {
  // The answer line is written without a line end.
  TextFile file = load_checked(folder, kName, LastLineEnd::kForbidden, faults);
  if (!file.present) {
    return;
  }
  // The lines are known by position alone, so with any other count none of them can be judged.
  if (file.count() != 6) {
    faults.add(kName, 0, rule::kScoreLines,
               std::to_string(file.count()) + " lines");
    return;
  }
  bool cleared = true;
  int name_chars = static_cast<int>(file.line(1).size());
  if (name_chars < 1 || name_chars > kNameChars) {
    faults.add(kName, 1, rule::kScoreName);
  }
  for (int i = 2; i <= 3; ++i) {
    const std::string& s = file.line(i);
    // The size and digit tests must stay ahead of std::stoi, which throws on text without a
    // number; four digits also cannot overflow an int.
    if (s.size() != 4 || !digits_only(s) || std::stoi(s) > kTestSeconds) {
      faults.add(kName, i, rule::kScoreSeconds);
      cleared = false;
    } else if (std::stoi(s) != kTestSeconds) {
      cleared = false;
    }
  }
  if (file.line(2) != file.line(3)) {
    faults.add(kName, 3, rule::kScoreSecondsTwice);
  }
  const std::string& status = file.line(4);
  // Compared as text, so "00" is a fault although its value is 0. A status of 4 is valid here but
  // not cleared.
  if (status != "0" && status != "1" && status != "4" && status != "5" &&
      status != "8") {
    faults.add(kName, 4, rule::kScoreStatus);
  }
  cleared = cleared && status == "0";
  const std::string& reserved = file.line(5);
  if (reserved.size() != 2 || !digits_only(reserved)) {
    faults.add(kName, 5, rule::kScoreReserved);
  }
  cleared = cleared && reserved == "99";
  const std::string& answers = file.line(6);
  bool answers_ok = answers.size() == 40;
  for (char c : answers) {
    // Codes 1 to 4 and 9 pass the form test but end the cleared state.
    answers_ok = answers_ok && ((c >= '0' && c <= '4') || c == '9');
    cleared = cleared && c == '0';
  }
  if (!answers_ok) {
    faults.add(kName, 6, rule::kScoreAnswers);
  }
  if (file.last_line_ended) {
    faults.add(kName, 6, rule::kScoreFinalLineEnd);
  }
  if (!cleared) {
    faults.add(kName, 0, rule::kScoreNotCleared);
  }
}

}  // namespace content_check
