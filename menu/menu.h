// The menu program: title screen, then the menu of options drawn from the
// score file, starting the chosen program and coming back after it.
#pragma once

namespace menu {

// The whole program; it ends through EXIT_PROGRAM or FATAL.
[[noreturn]] void run();

}  // namespace menu
