// The Tutorial Mode program: the questions from the first one without an
// answer, forward to the end, each with two tries and explanations.
#pragma once

namespace tutorial {

// The whole program; it ends through EXIT_PROGRAM or FATAL.
[[noreturn]] void run();

}  // namespace tutorial
