// zr_skill.dat: a title line, then one line per question, "NN C word": the
// question number right-aligned in two columns, the reporting category 1 to
// 3 and the skill the question practises, one of the tag words the programs
// know. The mix of skills is checked too.
#include <cctype>
#include <map>
#include <string>

#include "formats/file_names.h"
#include "formats/skill_file.h"
#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/text_lines.h"

namespace content_check {

namespace {

constexpr const char* kName = kSkillFileName;
constexpr int kPerPassage = kQuestions / kPassages;
constexpr int kFiction = 1;  // the passage of topic 1, Prose Fiction
constexpr int kMaxDetail = 12;
constexpr int kMinIntegrationPassages = 3;

struct Range {
  int low, high;
};
const Range kCategoryRange[4] = {{0, 0}, {22, 24}, {10, 12}, {5, 7}};

bool tag_word(const std::string& w) {
  if (w.empty()) {
    return false;
  }
  for (char c : w) {
    if (!std::islower(static_cast<unsigned char>(c)) && c != '-') {
      return false;
    }
  }
  return true;
}

// One passage's tags counted; what the mix asks of every passage.
struct PassageMix {
  std::map<std::string, int> tags;
  int integration = 0;
  int count(const char* tag) const {
    auto it = tags.find(tag);
    return it == tags.end() ? 0 : it->second;
  }
};

void check_mix(const PassageMix (&mix)[kPassages + 1],
               const int (&category)[4],
               FaultList& faults) {
  for (int c = 1; c <= 3; ++c) {
    if (category[c] < kCategoryRange[c].low ||
        category[c] > kCategoryRange[c].high) {
      faults.add(
          kName, 0, rule::kSkillCategoryCount,
          "category " + std::to_string(c) + ": " + std::to_string(category[c]));
    }
  }
  int detail = 0, integrated = 0;
  for (int p = 1; p <= kPassages; ++p) {
    const PassageMix& m = mix[p];
    std::string which = "passage " + std::to_string(p);
    detail += m.count("detail");
    integrated += m.integration > 0 ? 1 : 0;
    if (m.count("main-idea") < 1) {
      faults.add(kName, 0, rule::kSkillMainIdea, which);
    }
    if (m.count("inference") < 2) {
      faults.add(kName, 0, rule::kSkillInference, which);
    }
    if (m.count("vocabulary") < 1) {
      faults.add(kName, 0, rule::kSkillVocabulary, which);
    }
    if (m.count("function") + m.count("structure") < 1) {
      faults.add(kName, 0, rule::kSkillStructure, which);
    }
    if (p == kFiction) {
      if (m.count("character") + m.count("point-of-view") < 2) {
        faults.add(kName, 0, rule::kSkillFiction, which);
      }
    } else if (m.count("tone") < 1) {
      faults.add(kName, 0, rule::kSkillTone, which);
    }
  }
  if (detail > kMaxDetail) {
    faults.add(kName, 0, rule::kSkillDetail, std::to_string(detail));
  }
  if (integrated < kMinIntegrationPassages) {
    faults.add(kName, 0, rule::kSkillIntegration,
               std::to_string(integrated) + " passages");
  }
}

}  // namespace

void check_skills(const std::string& folder, FaultList& faults) {
  TextFile file = load_checked(folder, kName, LastLineEnd::kRequired, faults);
  if (!file.present) {
    return;
  }
  if (file.count() != 1 + kQuestions) {
    // Without one line per question the lines cannot be told apart.
    faults.add(kName, 0, rule::kSkillLines,
               std::to_string(file.count()) + " lines");
    return;
  }
  PassageMix mix[kPassages + 1];
  int category[4] = {};
  for (int q = 1; q <= kQuestions; ++q) {
    int line = q + 1;
    const std::string& text = file.line(line);
    // " 7 1 detail": the number's field, a blank, a digit, a blank, a word.
    int number = 0;
    bool shaped = text.size() >= 7 && read_field(" " + text, 1, number) &&
                  text[0] != '0' && text[2] == ' ' && text[3] >= '1' &&
                  text[3] <= '3' && text[4] == ' ' && tag_word(text.substr(5));
    if (!shaped) {
      faults.add(kName, line, rule::kSkillFormat);
      continue;
    }
    if (number != q) {
      faults.add(kName, line, rule::kSkillOrder,
                 std::to_string(number) + ", expected " + std::to_string(q));
    }
    std::string tag = text.substr(5);
    int known = skill_tag_index(tag);
    if (known < 0) {
      faults.add(kName, line, rule::kSkillTag, tag);
      continue;
    }
    int c = text[3] - '0';
    int tag_category = kSkillTags[known].category;
    if (tag_category != c) {
      faults.add(kName, line, rule::kSkillCategory,
                 tag + " is category " + std::to_string(tag_category));
      continue;
    }
    PassageMix& m = mix[(q - 1) / kPerPassage + 1];
    ++m.tags[tag];
    m.integration += c == 3 ? 1 : 0;
    ++category[c];
  }
  check_mix(mix, category, faults);
}

}  // namespace content_check
