#include "content/question_file.h"

#include "content/load_or_fatal.h"
#include "windows/fatal.h"

int16_t question_start[kRecordsPerFile];

namespace {

constexpr const char* kContext = "READ_FILE";

}  // namespace

void READ_FILE(QuestionBuffer& buffer, const char* file_name) {
  buffer.fill_from(load_or_fatal(file_name, kContext));
  // Built even when the file runs past the buffer, so the table never stays
  // that of the file loaded before.
  read_start_table(buffer, question_start);
}

QuestionRecord read_record(const QuestionBuffer& buffer, int start) {
  QuestionRecord record;
  if (!read_question_record(buffer, start, record)) {
    FATAL(ERR_IO, kContext);
  }
  return record;
}
