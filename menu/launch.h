// Starting the program of an option and waiting for it.
#pragma once

#include <string>

namespace menu {

// The program file of the option: its name from the option table without
// ".exe", in the folder that holds the running menu. The current directory
// is never searched, so a student folder cannot supply programs to run; an
// empty text when the menu's folder is not known as an absolute path.
std::string program_path(int option);

// Starts the option's program, hands it the terminal and waits for its end.
// A program that could not be started ends the menu: its error text 25 times
// on a cleared screen and EXIT_FATAL. A program that ended by FATAL has left
// its listing on the screen, which stays until a key; for one that ended by
// a signal the top line names the program and the signal until a key.
void START_PROGRAM(int option);

}  // namespace menu
