#include "formats/question_file.h"

#include "formats/field_reader.h"
#include "formats/letter_set.h"

namespace {

constexpr int kFirstRecordLine = 3;

}  // namespace

void read_start_table(const TextBuffer& buffer,
                      int16_t start[kRecordsPerFile]) {
  const char* header = buffer.line(1);
  int running = kFirstRecordLine;
  start[0] = static_cast<int16_t>(running);
  for (int j = 1; j < kRecordsPerFile; ++j) {
    int length = field_at(header, 3 * j + 1);
    running = length != 0 ? running + length : 0;
    start[j] = static_cast<int16_t>(running);
  }
}

bool read_question_record(const TextBuffer& buffer,
                          int start,
                          QuestionRecord& record) {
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
  r.letter_set = letter_set_of_field(field_at(header, 37));
  r.topic = field_at(header, 40);
  record = r;
  // The screens index the answer table by the question number and their
  // choice and topic tables by the best answer and topic; a record that
  // breaks these ranges is a broken file, not something to guess at.
  return r.number >= 1 && r.number <= kQuestionCount && r.best >= 1 &&
         r.best <= 4 && r.topic >= 1 && r.topic <= 4;
}
