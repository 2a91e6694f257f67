/*
 * Reads one passage's hint file into a table of blocks and answers lookups by question number. A
 * lookup works out the passage and record index from the number and reloads the table when it
 * holds another passage, so the table acts as a one-passage cache. The pointer it returns leads
 * into that table and keeps its meaning only until the next load.
 */
#include "formats/hint_file.h"

#include <cstring>
#include <string>

#include "formats/field_reader.h"
#include "formats/text_file.h"

namespace {

// The question number of a header line, or 0 for any other line.
int header_number(const std::string& line) {
  if (line.empty() || line[0] != '#') {
    return 0;
  }
  int n = field_at(line.c_str(), 2);
  return n > 0 ? n : -1;  // a header with no number starts no block
}

}  // namespace

void HINT_FILE(PassageHints& hints, int passage) {
  hints = PassageHints{};
  // Set before the load, so a file that cannot be loaded still counts as this passage's and
  // hint_for does not try it again on each call.
  hints.passage = passage;
  std::string text;
  if (load_text_file(hint_file_name(passage), text) != FileRead::kOk) {
    return;
  }
  const int first = (passage - 1) * kRecordsPerFile + 1;
  bool seen[kRecordsPerFile] = {};
  QuestionHint* block = nullptr;  // where the lines go; none outside a block
  size_t pos = 0;
  bool title = true;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (title) {
      title = false;
      continue;
    }
    int number = header_number(line);
    if (number != 0) {
      // Passage 2 starts at question 11, so header 14 gives index 3. The -1 of a header without a
      // number gives a negative index and so closes the block.
      int index = number - first;
      block = nullptr;
      if (index >= 0 && index < kRecordsPerFile && !seen[index]) {
        seen[index] = true;
        block = &hints.hints[index];
      }
      continue;
    }
    if (block == nullptr || block->count == kHintMaxLines) {
      continue;
    }
    std::string kept = line.substr(0, kHintWidth);
    std::memcpy(block->lines[block->count], kept.data(), kept.size());
    block->lines[block->count][kept.size()] = '\0';
    ++block->count;
  }
}

const QuestionHint* hint_for(PassageHints& hints, int question_number) {
  if (question_number < 1 || question_number > kQuestionCount) {
    return nullptr;
  }
  int passage = (question_number - 1) / kRecordsPerFile + 1;
  if (hints.passage != passage) {
    HINT_FILE(hints, passage);
  }
  const QuestionHint& hint =
      hints.hints[(question_number - 1) % kRecordsPerFile];
  return hint.count > 0 ? &hint : nullptr;
}
