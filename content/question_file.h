// The question programs' question buffer and its loader: the file's lines
// and the start table of its records.
#pragma once

#include <cstdint>

#include "content/line_buffer.h"
#include "formats/content_limits.h"
#include "formats/question_file.h"

class QuestionBuffer : public LineBuffer {
 public:
  QuestionBuffer() : LineBuffer(kQuestionLines, kQuestionWidth) {}
};

// Line where record j of the loaded file begins; 0 when there is none.
extern int16_t question_start[kRecordsPerFile];

// Loads the file and rebuilds the start table: FATAL 7 or 8 with
// "READ_FILE". A file longer than 298 lines still gets its table.
void READ_FILE(QuestionBuffer& buffer, const char* file_name);

// The record at the line, as read_question_record reads it; a broken record
// is a broken file: FATAL 8 with "READ_FILE".
QuestionRecord read_record(const QuestionBuffer& buffer, int start);
