// The score file "sr_zeb.dat": the name, the test time left, the progress
// status, a reserved value and the forty answer codes that the programs pass
// to one another.
#pragma once

#include <cstdint>
#include <string>

#include "formats/content_limits.h"
#include "formats/file_names.h"
#include "formats/text_file.h"
#include "platform/files/file_save.h"

enum StatusCode {
  STATUS_NONE = 0,
  STATUS_TEST_IN_PROGRESS = 1,
  STATUS_TEST_COMPLETED = 4,
  STATUS_TUTORIAL_IN_PROGRESS = 5,
  STATUS_TUTORIAL_COMPLETED = 8,
};

enum AnswerCode {
  ANSWER_NONE = 0,
  ANSWER_SKIPPED = 9,
};

// The score file in memory. `name` is the first line as read, its newline
// kept when it fits.
struct ScoreRecord {
  char name[kNameSize];
  int16_t seconds_left;
  int16_t seconds_line2;  // line 2, for a reader that keeps it apart
  int16_t status;
  int16_t reserved;
  int16_t answers[kQuestionCount];
};

// Which fields a reading program keeps: the field that takes the number of
// each of lines 2 to 5 (nullptr: not kept), and whether the answer codes of
// line 6 are read. Each program passes its own.
struct ScoreFields {
  int16_t ScoreRecord::*line[4];
  bool answers;
};

// Every field, the time from line 3: what a program that carries on the
// student's work keeps.
constexpr ScoreFields kWholeRecord{
    .line = {&ScoreRecord::seconds_left, &ScoreRecord::seconds_left,
             &ScoreRecord::status, &ScoreRecord::reserved},
    .answers = true};

// The bytes of the score file for the record: the name line, the time left
// twice as "%04d", the status and the reserved value as "%02d", each ended
// by CR LF, then one digit per answer code and no line end.
std::string score_file_text(const ScoreRecord& record);

// Rewrites the score file in the current folder from the record, status as
// set by the caller, with platform::save_file: the file holds the old or the
// new record whatever happens meanwhile.
platform::SaveResult save_score_file(const ScoreRecord& record);

// The record that a cleared score file holds, for the given name line.
ScoreRecord cleared_record(const char* name_line);

// Whether any question has an answer code (a choice or skipped).
bool holds_answer(const ScoreRecord& record);

// The status rules of the two writers that keep progress: a mode is
// completed once the test's last question (40, or the last one a short
// fourth file holds) has an answer code.
int16_t test_status(const ScoreRecord& record,
                    bool time_expired,
                    int last_question = kQuestionCount);
int16_t tutorial_status(const ScoreRecord& record,
                        int last_question = kQuestionCount);

// Reads the score file at `path` into the fields the reader keeps; a number
// that is not there leaves its field as it was. Times are read into 0 to
// kTestSeconds, a reserved value outside 0 to 99 as 99. kCannotOpen for a
// file that cannot be opened, kReadError for one that cannot be read or has
// no first line.
FileRead read_score_file(const char* path,
                         ScoreRecord& record,
                         const ScoreFields& fields);
