// The start of every program on the terminal.
#pragma once

#include <string>

#include "platform/printer/printer.h"

namespace platform {

// The printer services of the one program that prints. The others have
// none, so that they do not load the spooler's client library at start-up:
// their printer reads as not selected and takes no job.
struct Printer {
  int (*status_byte)(const SpoolerLimit& limit);
  JobResult (*print_text)(const std::string& title,
                          const std::string& bytes,
                          const SpoolerLimit& limit);
};

// Sets the locale, starts the terminal backend, installs it and runs the
// program, which ends through exit_program. Returns only if the program
// routine itself returns, after restoring the terminal.
int run_on_terminal(void (*program)(), const Printer* printer = nullptr);

}  // namespace platform
