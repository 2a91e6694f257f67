/*
 * Holds the category and tag tables and reads the skill file against them, all or nothing. The
 * reader loads the whole text, passes over the title line and hands each of the next forty lines
 * to a parser that checks the number, the category and the tag word in turn. The first line at
 * fault ends the read with a reason that names it.
 */
#include "formats/skill_file.h"

#include <cstdio>

#include "formats/text_file.h"

// The empty first entry lets a category digit from 1 to 3 index the table directly.
const char* const kSkillCategoryNames[kSkillCategoryCount + 1] = {
    "",
    "Key ideas and details",
    "Craft and structure",
    "Integration of knowledge and ideas",
};

const SkillTag kSkillTags[kSkillTagCount] = {
    {"detail", 1},   {"inference", 1},  {"main-idea", 1},     {"sequence", 1},
    {"cause", 1},    {"comparison", 1}, {"character", 1},     {"vocabulary", 2},
    {"function", 2}, {"structure", 2},  {"point-of-view", 2}, {"tone", 2},
    {"argument", 3}, {"synthesis", 3},
};

// The match is exact, so a capital letter or a trailing blank gives -1.
int skill_tag_index(const std::string& word) {
  for (int i = 0; i < kSkillTagCount; ++i) {
    if (word == kSkillTags[i].word) {
      return i;
    }
  }
  return -1;
}

namespace {

// A line long enough for the number, the digit and the longest tag.
constexpr size_t kLineCapacity = 80;

std::string at_line(int line, const char* what) {
  char text[96];
  std::snprintf(text, sizeof text, "line %d: %s", line, what);
  return text;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// One question line, without its line end; the reason when it is wrong.
bool parse_question_line(const std::string& line,
                         int question,
                         int& category,
                         int& tag,
                         const char*& reason) {
  // "NN C w" at the least.
  if (line.size() < 6 || line[2] != ' ' || line[4] != ' ') {
    reason = "not \"NN C word\"";
    return false;
  }
  char tens = line[0], units = line[1];
  if (!is_digit(units) || !(tens == ' ' || is_digit(tens))) {
    reason = "no question number in the first two columns";
    return false;
  }
  // " 7" gives 0 * 10 + 7 = 7. "07" gives 7 as well, which is why the test below looks at the tens
  // character to refuse a leading zero.
  int number = (tens == ' ' ? 0 : tens - '0') * 10 + (units - '0');
  if (number != question || (tens == '0')) {
    reason = "question number out of order";
    return false;
  }
  if (line[3] < '1' || line[3] > '0' + kSkillCategoryCount) {
    reason = "category is not 1, 2 or 3";
    return false;
  }
  category = line[3] - '0';
  tag = skill_tag_index(line.substr(5));
  if (tag < 0) {
    reason = "unknown tag word";
    return false;
  }
  // The digit and the word must agree: "2 tone" passes this test, "1 tone" does not.
  if (kSkillTags[tag].category != category) {
    reason = "tag word of another category";
    return false;
  }
  return true;
}

}  // namespace

SkillRead read_skill_file(const char* path, SkillTable& table) {
  SkillRead result;
  std::string text;
  switch (load_text_file(path, text)) {
    case FileRead::kOk:
      break;
    case FileRead::kCannotOpen:
      result.reason = "cannot be opened";
      return result;
    case FileRead::kReadError:
      result.reason = "cannot be read";
      return result;
  }
  size_t pos = 0;
  std::string line;
  if (!read_line(text, pos, kLineCapacity, line)) {
    result.reason = "is empty";
    return result;
  }
  if (line.back() != '\n') {
    result.reason = at_line(1, "too long");
    return result;
  }
  // Filled in place of the caller's table, which therefore keeps its old contents when any line is
  // refused.
  SkillTable read{};
  for (int q = 0; q < kQuestionCount; ++q) {
    int number = q + 2;
    if (!read_line(text, pos, kLineCapacity, line)) {
      result.reason = at_line(number, "missing; the file ends early");
      return result;
    }
    // A missing newline means a cut line only while text remains; the last line of the file may
    // end without one.
    if (line.back() != '\n' && pos < text.size()) {
      result.reason = at_line(number, "too long");
      return result;
    }
    if (line.back() == '\n') {
      line.pop_back();
    }
    const char* why = "";
    if (!parse_question_line(line, q + 1, read.category[q], read.tag[q], why)) {
      result.reason = at_line(number, why);
      return result;
    }
  }
  for (int number = kQuestionCount + 2;
       read_line(text, pos, kLineCapacity, line); ++number) {
    if (line != "\n") {
      result.reason = at_line(number, "more than forty questions");
      return result;
    }
  }
  table = read;
  result.ok = true;
  return result;
}
