// The Explanation Mode program: the test's answers reviewed with the best
// answers and their explanations, all questions or only the correct or only
// the incorrect ones, from the first question of any passage.
#pragma once

namespace explain_mode {

// The whole program; it ends through EXIT_PROGRAM or FATAL.
[[noreturn]] void run();

}  // namespace explain_mode
