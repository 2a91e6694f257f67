// Starting a program file and waiting for its end, as the menu starts its
// siblings: no shell, no arguments (argv is just "exec"), the same
// environment.
#pragma once

#include <string>

#include "platform/platform.h"

namespace terminal {

// Runs the file at path with no arguments, in `folder` (empty: this
// process's own), and waits for it to end. While it runs, ^C and ^\ belong to
// the child (this process ignores them); a stop signal that reaches this
// process is passed on to the child.
platform::ProgramResult run_and_wait(const std::string& path,
                                     const std::string& folder);

}  // namespace terminal
