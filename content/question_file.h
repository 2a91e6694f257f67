// Question files: ten records of question text, choices and explanations,
// found through the start table built from the file's first line.
#pragma once

#include <cstdint>

#include "content/line_buffer.h"
#include "formats/content_limits.h"
#include "formats/file_names.h"

class QuestionBuffer : public LineBuffer {
 public:
  QuestionBuffer() : LineBuffer(kQuestionLines, kQuestionWidth) {}
};

// Line where record j of the loaded file begins; 0 when there is none.
extern int16_t question_start[kRecordsPerFile];

// Loads the file and rebuilds the start table: FATAL 7 or 8 with
// "READ_FILE". A file longer than 298 lines still gets its table.
void READ_FILE(QuestionBuffer& buffer, const char* file_name);

// A record's header fields, read from the line at its start, each kept
// inside the range the screens can index.
struct QuestionRecord {
  int start;                 // buffer line of the header
  int text_lines;            // n, 0 to 11 (more reads as 11)
  int explanation[4];        // c1 to c4
  int explanation_first[4];  // buffer line where each explanation begins
  int number;                // question number, 1 to 40
  int best;                  // 1 to 4
  int choice_row[4];         // 0 to 10 (a row outside reads as 0)
  int passage;     // as read; passage_file_name() is blank outside 1-4
  int letter_set;  // 1 = F G H J, 0 = A B C D (any other value)
  int topic;       // 1 to 4
};
// A question number outside 1 to 40, a best answer or a topic outside 1 to 4
// (a start line of 0 included) is a broken file: FATAL 8 with "READ_FILE".
QuestionRecord read_record(const QuestionBuffer& buffer, int start);
