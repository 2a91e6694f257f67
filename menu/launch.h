// Starting the program of an option and waiting for it.
#pragma once

#include <string>

namespace menu {

// The program file of the option: its name from the option table without
// ".exe", in the folder that holds the running menu (sibling_path).
std::string program_path(int option);

// Starts the option's program in the current folder and waits for its end,
// as RUN_SIBLING does.
void start_option(int option);

}  // namespace menu
