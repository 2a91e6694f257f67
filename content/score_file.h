// The score file "sr_zeb.dat": the name, the test time left, the progress
// status, a reserved value and the forty answer codes that the programs pass
// to one another.
#pragma once

#include <cstdint>

constexpr const char* kScoreFileName = "sr_zeb.dat";
constexpr int kQuestionCount = 40;
constexpr int kNameSize = 24;  // 23 characters and the NUL
constexpr int kTestSeconds = 2100;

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
  int16_t seconds_line2;  // kept apart by the Score & Analysis reader only
  int16_t status;
  int16_t reserved;
  int16_t answers[kQuestionCount];
};

// Which program reads: each keeps its own fields.
enum class ScoreReader { kTest, kMenu, kScore, kTutorial, kExplain };

// Fills the fields the reader keeps; FATAL 7 or 8 with "READ_SCORES".
void READ_SCORES(ScoreRecord& record, ScoreReader reader);

// Rewrites the score file from the record, status as set by the caller.
// The old file is replaced only once the new one is wholly on disk:
// FATAL 7 when the new file cannot be created, 8 when a write fails.
void WRITE_SCORES(const ScoreRecord& record);

// The record that a cleared score file holds, for the given name line.
ScoreRecord cleared_record(const char* name_line);

// The status rules of the two writers that keep progress.
int16_t test_status(const ScoreRecord& record, bool time_expired);
int16_t tutorial_status(const ScoreRecord& record);
