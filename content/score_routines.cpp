/*
 * Puts the score and analysis files behind calls that either succeed or end the program. The two
 * reads pass their result to fatal_on_read; the save has a switch of its own.
 */
#include "content/score_routines.h"

#include "content/load_or_fatal.h"
#include "windows/fatal.h"

namespace {

constexpr const char* kRead = "READ_SCORES";
constexpr const char* kWrite = "WRITE_SCORES";

}  // namespace

void READ_SCORES(ScoreRecord& record, const ScoreFields& fields) {
  fatal_on_read(read_score_file(kScoreFileName, record, fields), kRead);
}

void WRITE_SCORES(const ScoreRecord& record) {
  switch (save_score_file(record)) {
    case platform::SaveResult::kSaved:
      // The only way back to the caller, as both other results end in FATAL.
      return;
    case platform::SaveResult::kCannotCreate:
      FATAL(ERR_OPEN, kWrite);
    case platform::SaveResult::kWriteFailed:
      FATAL(ERR_IO, kWrite);
  }
}

void READ_ANALYSIS(int16_t table[kAnalysisTableSlots]) {
  fatal_on_read(read_analysis_file(kAnalysisFileName, table), kRead);
}
