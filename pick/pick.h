// The test chooser: lists the tests of the student folder, starts the menu
// of the one chosen in its folder and lists them again after it.
#pragma once

namespace pick {

// The whole program; it ends through EXIT_PROGRAM or FATAL.
[[noreturn]] void run();

}  // namespace pick
