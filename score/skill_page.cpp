// The skill page's lines.
#include <cstdio>
#include <string>

#include "formats/skill_tally.h"
#include "score/side_pages.h"
#include "score/state.h"

namespace score {
namespace {

constexpr int kBarCells = 10;
constexpr int kPractiseRow = 1 + kSkillCategoryCount + kSkillTagCount;
constexpr size_t kPageWidth = 77;
constexpr char kFullCell = '\xDB';   // CP437 full block
constexpr char kEmptyCell = '\xB0';  // CP437 light shade

std::string bar(float percent) {
  int full = static_cast<int>(percent / 10.0f + 0.5f);
  return std::string(full, kFullCell) +
         std::string(kBarCells - full, kEmptyCell);
}

std::string figures_line(const std::string& name, const SkillFigures& f) {
  float percent = percent_of(f.correct, f.questions);
  char line[128];
  std::snprintf(line, sizeof line, "  %-34s%9d%9d%9.1f  %s\n", name.c_str(),
                f.questions, f.correct, percent, bar(percent).c_str());
  return line;
}

std::string question_list(const std::vector<int>& numbers) {
  std::string list;
  for (int n : numbers) {
    list += (list.empty() ? "" : ", ") + std::to_string(n);
  }
  return list;
}

std::string practise_line(int rank, int tag, const SkillFigures& f) {
  std::string line = "  " + std::to_string(rank) + ". " + kSkillTags[tag].word +
                     ": " + std::to_string(f.correct) + " of " +
                     std::to_string(f.questions) + " right; missed " +
                     question_list(f.missed);
  if (line.size() > kPageWidth) {
    line.resize(kPageWidth - 3);
    line += "...";
  }
  return line + "\n";
}

}  // namespace

std::string skill_page_text() {
  if (!skill_read.ok) {
    // The reason on a line of its own: a line number and a fault can be
    // longer than the rest of the first line.
    return "\n  No score by skill: the skill file " +
           std::string(kSkillFileName) + " cannot be used, as it\n  " +
           skill_read.reason + ".\n";
  }
  const SkillTally t = tally_skills(record.answers, analysis, skills);
  char heading[96];
  std::snprintf(heading, sizeof heading, "  %-34s%9s%9s%9s\n", "SKILL",
                "QUESTIONS", "CORRECT", "PERCENT");
  std::string text = heading;
  int rows = 1;
  for (int c = 1; c <= kSkillCategoryCount; ++c) {
    if (t.category[c].questions == 0) {
      continue;
    }
    text += figures_line(kSkillCategoryNames[c], t.category[c]);
    ++rows;
    for (int g = 0; g < kSkillTagCount; ++g) {
      if (kSkillTags[g].category == c && t.tag[g].questions > 0) {
        text += figures_line(std::string("   ") + kSkillTags[g].word, t.tag[g]);
        ++rows;
      }
    }
  }
  // The practise block stands at the foot of the page, below the heading
  // and the most lines there can be: three categories and fourteen tags.
  for (; rows < kPractiseRow; ++rows) {
    text += "\n";
  }
  text += "  PRACTISE NEXT\n";
  if (t.practise_next.empty()) {
    text += "  No skill with two or more questions has a question missed.\n\n";
  } else {
    for (size_t i = 0; i < t.practise_next.size(); ++i) {
      int tag = t.practise_next[i];
      text += practise_line(static_cast<int>(i) + 1, tag, t.tag[tag]);
    }
    if (t.practise_next.size() < kPractiseCount) {
      text += "\n";
    }
  }
  text +=
      "  Review the missed questions in Explanation Mode (menu option C, "
      "F5).\n";
  return text;
}

}  // namespace score
