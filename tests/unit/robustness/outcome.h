// How a program run under test ended, and whether that end is one the
// system allows: through the program's exit or the end of the script, with
// any listing on standard output one of the system's own.
#pragma once

#include <string>

namespace robustness {

struct Outcome {
  enum class Kind { kExit, kScriptEnded, kReturned, kOtherException };
  Kind kind;
  int code;          // the exit code for kExit
  std::string what;  // the exception's text for kOtherException
};

// Runs the program routine and tells how it ended.
Outcome run_guarded(void (*program)());

// Empty when `out` is a FATAL listing: 23 equal lines "ERROR : %s %s\n"
// with one of the nine messages and a known context. Otherwise what is
// wrong with it.
std::string fatal_listing_fault(const std::string& out);

// The code of the message in a valid FATAL listing, -1 otherwise.
int fatal_listing_code(const std::string& out);

// Empty when `out` is the menu's listing for a program it could not start:
// the error text of `error` on 25 lines.
std::string start_error_listing_fault(const std::string& out, int error);

// Empty when `text` is a score file as WRITE_SCORES lays it out: a name line
// of at most 23 characters, four number lines (the two time lines equal),
// all with CR LF, and forty answer digits.
std::string written_score_fault(const std::string& text);

}  // namespace robustness
