// Question files: ten records of question text, choices and explanations,
// found through the start table built from the file's first line.
#pragma once

#include <cstdint>

#include "formats/content_limits.h"
#include "formats/file_names.h"
#include "formats/text_buffer.h"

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

// The line where each record of the loaded file begins, from the lengths
// on line 1: record 0 at line 3, record j after record j - 1's length, and
// 0 for a record after a length of 0 (none).
void read_start_table(const TextBuffer& buffer, int16_t start[kRecordsPerFile]);

// Reads the header at the line into the record. False for a broken record:
// a question number outside 1 to 40, a best answer or a topic outside 1 to
// 4 (a start line of 0 included).
bool read_question_record(const TextBuffer& buffer,
                          int start,
                          QuestionRecord& record);
