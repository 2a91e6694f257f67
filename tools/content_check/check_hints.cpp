// The hint files of Tutorial Mode: a title line, then for each question of
// the passage a header "#" with its number in three columns and 1 to 6 lines
// that fit the hint window.
#include <string>

#include "formats/file_names.h"
#include "tools/content_check/checks.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/text_lines.h"

namespace content_check {

namespace {

constexpr int kQuestionsPerPassage = kRecordsPerFile;
constexpr int kMaxBlockLines = kHintMaxLines;
// The hint window's inside is 43 columns; a line as wide loses its newline.
constexpr int kMaxWidth = kHintWidth;
// The rules name these limits in their words.
static_assert(kMaxBlockLines == 6 && kMaxWidth == 42);
// The hint stands between the student line and the question's explanation
// windows (top frame row 20 - lines): its lines and frame and the longest
// explanation's lines fit in rows 2 to 19.
constexpr int kMaxWithExplanation = 16;

// "#  7", "# 10": the question number, or -1 when the line is no header.
int header_number(const std::string& line) {
  int value = 0;
  if (line.size() != 4 || line[0] != '#' || !read_field(line, 2, value)) {
    return -1;
  }
  return value;
}

}  // namespace

void check_hints(const std::string& folder,
                 int passage,
                 const QuestionFacts& facts,
                 FaultList& faults) {
  std::string name = hint_file_name(passage);
  TextFile file = load_checked(folder, name, LastLineEnd::kRequired, faults);
  if (!file.present) {
    return;
  }
  int first = kQuestionsPerPassage * (passage - 1) + 1;
  int last = first + kQuestionsPerPassage - 1;
  bool seen[kQuestionsPerPassage] = {};
  int previous = 0;
  int header_line = 0;  // of the block being read; 0 before the first
  int block_lines = 0;
  int block_number = 0;
  bool in_block = false;  // false also after a header that does not count
  auto end_block = [&]() {
    if (in_block && (block_lines < 1 || block_lines > kMaxBlockLines)) {
      faults.add(name, header_line, rule::kHintBlockLines,
                 std::to_string(block_lines) + " lines");
    } else if (in_block) {
      int longest = facts.longest_explanation[block_number - 1];
      if (block_lines + longest > kMaxWithExplanation) {
        faults.add(name, header_line, rule::kHintNoRoom,
                   std::to_string(block_lines) + " + " +
                       std::to_string(longest) + " lines");
      }
    }
    in_block = false;
    block_lines = 0;
  };
  for (int i = 2; i <= file.count(); ++i) {
    const std::string& line = file.line(i);
    if (line.empty()) {
      faults.add(name, i, rule::kHintBlank);
      continue;
    }
    if (line[0] == '#') {
      end_block();
      header_line = i;
      int number = header_number(line);
      if (number < 0) {
        faults.add(name, i, rule::kHintHeader);
      } else if (number < first || number > last) {
        faults.add(name, i, rule::kHintRange,
                   "question " + std::to_string(number));
      } else if (seen[number - first]) {
        faults.add(name, i, rule::kHintTwice,
                   "question " + std::to_string(number));
      } else {
        if (number < previous) {
          faults.add(name, i, rule::kHintOrder,
                     "question " + std::to_string(number) + " after " +
                         std::to_string(previous));
        }
        seen[number - first] = true;
        previous = number;
        block_number = number;
        in_block = true;
      }
      continue;
    }
    if (header_line == 0) {
      faults.add(name, i, rule::kHintBeforeHeader);
      continue;
    }
    ++block_lines;
    if (static_cast<int>(line.size()) > kMaxWidth) {
      faults.add(name, i, rule::kHintWidth,
                 std::to_string(line.size()) + " characters");
    }
    if (line.find_first_of("{@}") != std::string::npos) {
      faults.add(name, i, rule::kHintMark);
    }
  }
  end_block();
  for (int q = first; q <= last; ++q) {
    if (!seen[q - first]) {
      faults.add(name, 0, rule::kHintNoBlock, "question " + std::to_string(q));
    }
  }
}

}  // namespace content_check
