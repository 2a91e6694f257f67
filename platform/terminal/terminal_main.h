// The start of every program on the terminal.
#pragma once

namespace platform {

// Sets the locale, starts the terminal backend, installs it and runs the
// program, which ends through exit_program. Returns only if the program
// routine itself returns, after restoring the terminal.
int run_on_terminal(void (*program)());

}  // namespace platform
