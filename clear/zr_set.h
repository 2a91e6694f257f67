// The Clear Score File program: asks whether to clear the score file, takes
// the student's name and writes a fresh file.
#pragma once

namespace clear {

// 0 for No, 1 for Yes.
int ASK_CLEAR();

// The whole program; it ends through EXIT_PROGRAM or FATAL.
[[noreturn]] void run();

}  // namespace clear
