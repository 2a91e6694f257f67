// Running programs as a teacher's shell would: zeb_report itself, the page
// checker and the browser, each with its streams into files.
#pragma once

#include <string>
#include <vector>

namespace report_e2e {

struct Finished {
  int status = -1;  // the exit status; 128 when ended by a signal
  std::string out, err;
};

std::string slurp(const std::string& path);

// Runs the program at argv[0] in the current folder and waits for it.
Finished run_command(const std::vector<std::string>& argv);

// Runs the built zeb_report with the arguments.
Finished run_program(const std::vector<std::string>& args);

}  // namespace report_e2e
