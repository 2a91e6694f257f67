// The content checker: every file of a content folder against its format,
// the viewers' window limits and the other files. It reads each file on its
// own, line by line, rather than through the programs' readers: a second
// reader of the format catches what a fault in a loader would let through.
// The sizes it checks against are the loaders' own (formats/content_limits.h).
#pragma once

#include <string>
#include <vector>

#include "formats/content_limits.h"
#include "tools/content_check/fault.h"

namespace content_check {

constexpr int kQuestions = kQuestionCount;
constexpr int kPassages = kPassageFiles;

// What the question files say, for the answer key to agree with; 0 where a
// file could not tell.
struct QuestionFacts {
  int best[kQuestions] = {};
  int topic[kQuestions] = {};
  // The best answer is longer than each other choice: a cue that lets a
  // student guess without reading.
  bool best_longest[kQuestions] = {};
  // The lines of the question's longest explanation.
  int longest_explanation[kQuestions] = {};
  // The four choices as the question screen shows them, letters left on;
  // empty where the record's rows could not be followed.
  std::string choices[kQuestions][4];
};

// A help file and the window its program shows it in.
struct HelpLimits {
  const char* name;
  int last_line;  // the last line the program reads
  int rows;       // inside of the viewer window
  int cols;
  bool needs_page1;
};

extern const HelpLimits kHelpLimits[];
extern const int kHelpLimitCount;

void check_passage(const std::string& folder, int passage, FaultList& faults);
void check_questions(const std::string& folder,
                     int passage,
                     QuestionFacts& facts,
                     FaultList& faults);
// The cue rules of one question: its stem, its four choices (the letters
// left on) and the best answer, 1 to 4; faults at the record's line.
void check_cues(const std::string& file,
                int line,
                const std::string& stem,
                const std::string (&choices)[4],
                int best,
                FaultList& faults);
// The Tutorial's hint file of a passage; each hint beside its question's
// longest explanation in the facts.
void check_hints(const std::string& folder,
                 int passage,
                 const QuestionFacts& facts,
                 FaultList& faults);
void check_help(const std::string& folder,
                const HelpLimits& limits,
                FaultList& faults);
void check_key(const std::string& folder,
               const QuestionFacts& facts,
               FaultList& faults);
// The student who picks, in each question, the choice with the most content
// words that its passage also holds: how often that is the best answer.
void check_word_match(const std::string& folder,
                      const QuestionFacts& facts,
                      FaultList& faults);
// zr_skill.dat: each question's reporting category and skill, and the mix.
void check_skills(const std::string& folder, FaultList& faults);
void check_score_file(const std::string& folder, FaultList& faults);
void check_logo(const std::string& folder, FaultList& faults);

// All of the above; no faults on a good folder.
std::vector<Fault> check_content(const std::string& folder);

}  // namespace content_check
