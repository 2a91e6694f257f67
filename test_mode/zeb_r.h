// The Test Mode program: the timed test of 40 questions in 35 minutes,
// resumed where the student left off with the time that was left.
#pragma once

namespace test_mode {

// The whole program; it ends through EXIT_PROGRAM or FATAL.
[[noreturn]] void run();

}  // namespace test_mode
