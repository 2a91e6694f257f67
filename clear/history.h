// The attempt history: before the score file is cleared, a file that holds
// any answer, or whose status shows a mode was started, is kept unchanged in
// the folder "history" (with its mode), named by the time of the clear, so
// that no attempt is lost.
#pragma once

#include <cstdint>
#include <string>

namespace clear {

constexpr const char* kHistoryFolder = "history";

// "YYYY-MM-DDTHH-MM-SS.dat" in local time for the calendar second; the n-th
// copy of one second (n from 2) gets "-n" before ".dat".
std::string history_name(int64_t seconds, int n);

// Copies the score file into the history when it holds an answer (a code
// other than 0) or a status other than 0. Copies left behind by a clear
// that was cut short (".copy." and six letters or digits) are removed
// first. The copy is wholly on disk, under its final name, before
// this returns. When it cannot be made the program ends through FATAL with
// "SAVE_HISTORY", 7 for a file or folder that cannot be opened or created
// and 8 for a failed read or write, and the score file stays as it was.
// Returns the copy's path, or "" when no copy was needed.
std::string SAVE_HISTORY();

}  // namespace clear
