// The skill file "zr_skill.dat": the reading skill that each of the forty
// questions asks for, as a category and a tag word. The names of the
// categories and the tag words are here once, for the programs, the report
// tool and the content checker alike.
#pragma once

#include <string>

#include "formats/content_limits.h"
#include "formats/file_names.h"
#include "formats/score_file.h"

// Category names by number; entry 0 is empty.
extern const char* const kSkillCategoryNames[kSkillCategoryCount + 1];

// A tag word and the category it belongs to.
struct SkillTag {
  const char* word;
  int category;
};
// In category order, then in the order a reader meets them.
extern const SkillTag kSkillTags[kSkillTagCount];

// The index of the word in kSkillTags, or -1.
int skill_tag_index(const std::string& word);

// The skill of every question: index q for question q + 1.
struct SkillTable {
  int category[kQuestionCount] = {};
  int tag[kQuestionCount] = {};  // index in kSkillTags
};

struct SkillRead {
  bool ok = false;
  // Why the file was refused, in a few words that fit on one screen line.
  std::string reason;
};

// Reads the skill file at path. After its title line each of the forty
// lines is "NN C word": the question number right-aligned in two columns,
// a blank, the category digit, a blank and the tag word of that category,
// in question order. Empty lines may follow the fortieth; anything else
// makes the whole file refused, so that no skill is ever counted wrong.
SkillRead read_skill_file(const char* path, SkillTable& table);
