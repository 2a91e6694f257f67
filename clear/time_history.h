// The time file goes with the score file: kept in the history beside the
// score copy, under the same time stamp, and cleared with it.
#pragma once

#include <string>

namespace clear {

// Copies the time file, when there is one, to the score copy's name with
// ".time" for ".dat", so that an attempt and its times stay together;
// nothing when no score copy was made (an empty path). The copy is on disk
// under its final name before this returns; when it cannot be made the
// program ends through FATAL with "SAVE_HISTORY" (7 or 8) before anything
// is cleared.
void keep_times(const std::string& score_copy);

// Rewrites a time file that is there with forty zeros; FATAL with
// "CLEAR_TIMES" (7 or 8) when it cannot, before the score file is cleared,
// so that no new test adds its seconds to the old attempt's.
void CLEAR_TIMES();

}  // namespace clear
