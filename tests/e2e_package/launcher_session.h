// A student's session through the zeb-reading launcher on a pseudo-terminal:
// a fresh home folder, the test chooser, the title screen, the menu, and Esc.
#pragma once

#include <string>
#include <vector>

#include "tests/e2e/pty.h"

namespace package_test {

// The options of a start with home as HOME and no student folder named by
// the environment, on a fast clock for the logo.
e2e::PtyOptions fresh_home(const std::string& home);

// Starts test number from the test chooser and waits for its title screen;
// false (and a failure) when either is not shown.
bool choose_test(e2e::Pty& pty, int number);

// Back at the test chooser, leaves it with Esc; the exit code.
int leave_chooser(e2e::Pty& pty);

// Starts test 1 from the chooser, passes the title screen, shows the menu (its rows into menu_screen, when
// given), leaves it and the chooser with Esc; the exit code (the launcher's 0
// when all went well).
int open_menu_and_leave(e2e::Pty& pty, std::string* menu_screen = nullptr);

// The default student folder under home.
std::string default_folder(const std::string& home);

}  // namespace package_test
