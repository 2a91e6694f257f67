#include "content/question_file.h"

#include <string>

#include "content/load_or_fatal.h"
#include "formats/field_reader.h"
#include "windows/fatal.h"

int16_t question_start[kRecordsPerFile];

namespace {

constexpr const char* kContext = "READ_FILE";
constexpr int kFirstRecordLine = 3;

// start_0 is line 3; each header length L_j moves the next start on, and a
// length of 0 marks that record as missing.
void build_start_table(const QuestionBuffer& buffer) {
  const char* header = buffer.line(1);
  int running = kFirstRecordLine;
  question_start[0] = static_cast<int16_t>(running);
  for (int j = 1; j < kRecordsPerFile; ++j) {
    int length = field_at(header, 3 * j + 1);
    running = length != 0 ? running + length : 0;
    question_start[j] = static_cast<int16_t>(running);
  }
}

}  // namespace

void READ_FILE(QuestionBuffer& buffer, const char* file_name) {
  buffer.fill_from(load_or_fatal(file_name, kContext));
  // Built even when the file runs past the buffer, so the table never stays
  // that of the file loaded before.
  build_start_table(buffer);
}

QuestionRecord read_record(const QuestionBuffer& buffer, int start) {
  const char* header = buffer.line(start);
  QuestionRecord r{};
  r.start = start;
  r.text_lines = field_at(header, 1);
  if (r.text_lines > kMaxQuestionTextLines) {
    r.text_lines = kMaxQuestionTextLines;
  }
  int first = start + r.text_lines + 1;
  for (int k = 0; k < 4; ++k) {
    r.explanation[k] = field_at(header, 4 + 3 * k);
    r.explanation_first[k] = first;
    first += r.explanation[k];
  }
  r.number = field_at(header, 16);
  r.best = field_at(header, 19);
  for (int k = 0; k < 4; ++k) {
    int row = field_at(header, 22 + 3 * k);
    r.choice_row[k] = row <= kMaxChoiceRow ? row : 0;
  }
  r.passage = field_at(header, 34);
  r.letter_set = field_at(header, 37) == 1 ? 1 : 0;
  r.topic = field_at(header, 40);
  // The screens index the answer table by the question number and their
  // choice and topic tables by the best answer and topic; a record that
  // breaks these ranges is a broken file, not something to guess at.
  if (r.number < 1 || r.number > kQuestionCount || r.best < 1 || r.best > 4 ||
      r.topic < 1 || r.topic > 4) {
    FATAL(ERR_IO, kContext);
  }
  return r;
}
