/*
 * Runs the checks on one content folder and returns the faults they gather in a shared list. Each
 * passage's questions go first, because the hint and key checks compare against the facts
 * collected there.
 */
#include "tools/content_check/checks.h"

namespace content_check {

std::vector<Fault> check_content(const std::string& folder) {
  FaultList faults;
  QuestionFacts facts;
  for (int p = 1; p <= kPassages; ++p) {
    check_passage(folder, p, faults);
    check_questions(folder, p, facts, faults);
    check_hints(folder, p, facts, faults);
  }
  for (int h = 0; h < kHelpLimitCount; ++h) {
    check_help(folder, kHelpLimits[h], faults);
  }
  check_key(folder, facts, faults);
  check_word_match(folder, facts, faults);
  check_skills(folder, faults);
  check_score_file(folder, faults);
  check_logo(folder, faults);
  return faults.all();
}

}  // namespace content_check
