// Starting a sibling program, one of the package's programs in the folder of
// the running one, and waiting for its end.
#pragma once

#include <string>

// The program file of `name` without ".exe", in the folder that holds the
// running program. The current directory is never searched, so a student
// folder cannot supply programs to run; an empty text when the running
// program's folder is not known as an absolute path.
std::string sibling_path(const char* name);

// Starts the sibling in `folder` (empty: the current one), hands it the
// terminal and waits for its end. A program that could not be started ends
// this one: its error text 25 times on a cleared screen and EXIT_FATAL. A
// program that ended by FATAL has left its listing on the screen, which
// stays until a key; for one that ended by a signal the top line names the
// program and the signal until a key.
void RUN_SIBLING(const char* name, const std::string& folder);
