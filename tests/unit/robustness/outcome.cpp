/*
 * Runs a program routine, sorts the way it ended into an Outcome, and checks the text it left
 * behind. The listing checks rest on repeated_line, which reduces a listing to its one line, and
 * parse_fatal_line, which matches that line against the known messages and contexts. The functions
 * ending in `fault` return an empty string for good text and otherwise a description for the
 * failure message.
 */
#include "tests/unit/robustness/outcome.h"

#include <cstring>
#include <exception>
#include <vector>

#include "platform/memory_backend.h"
#include "windows/fatal.h"

namespace robustness {
namespace {

// The operations that pass their names to FATAL.
const std::vector<std::string> kContexts = {
    "MAKE_WINDOW",   "WINDOW_XY",     "WINDOW_PUTS", "WINDOW_PUTCHAR",
    "WINDOW_GETCHX", "WINDOW_GETCHE", "MAIN",        "READ_FILE",
    "PAR_FILE",      "HELP_FILE",     "READ_SCORES", "WRITE_SCORES",
    "DISPLAY",       "SAVE_HISTORY"};

constexpr int kFatalLines = 23;
constexpr int kStartErrorLines = 25;

// The line repeated `count` times makes up the whole text, or "".
std::string repeated_line(const std::string& out, int count) {
  size_t end = out.find('\n');
  if (end == std::string::npos) {
    return "";
  }
  std::string line = out.substr(0, end + 1);
  std::string whole;
  for (int i = 0; i < count; ++i) {
    whole += line;
  }
  // Comparing the whole text rejects one line too many or too few as well as a line that differs.
  // The returned line keeps its '\n'.
  return whole == out ? line : "";
}

// The message code and context of one listing line, -1 when none fits.
int parse_fatal_line(const std::string& line) {
  const std::string prefix = "ERROR : ";
  if (line.compare(0, prefix.size(), prefix) != 0) {
    return -1;
  }
  // Tries each message with each context, so the line must match in full, up to its '\n'. The loop
  // relies on the codes from ERR_RECORD_ZERO to ERR_IO being consecutive.
  for (int code = ERR_RECORD_ZERO; code <= ERR_IO; ++code) {
    for (const std::string& context : kContexts) {
      if (line == prefix + error_message(code) + " " + context + "\n") {
        return code;
      }
    }
  }
  return -1;
}

bool is_number_line(const std::string& line) {
  // For an empty line, line[0] is the terminating NUL, so the size test below rejects it, and a
  // lone "-" too.
  size_t i = line[0] == '-' ? 1 : 0;
  if (i >= line.size()) {
    return false;
  }
  for (; i < line.size(); ++i) {
    if (line[i] < '0' || line[i] > '9') {
      return false;
    }
  }
  return true;
}

}  // namespace

Outcome run_guarded(void (*program)()) {
  try {
    // The two platform exceptions are caught ahead of the general handlers, so that neither
    // ordinary end is reported as kOtherException.
    program();
  } catch (const platform::ProgramExit& exit) {
    return {Outcome::Kind::kExit, exit.code, ""};
  } catch (const platform::ScriptEnded&) {
    return {Outcome::Kind::kScriptEnded, 0, ""};
  } catch (const std::exception& error) {
    return {Outcome::Kind::kOtherException, 0, error.what()};
  } catch (...) {
    // Reported as a failure by the caller, never passed over.
    return {Outcome::Kind::kOtherException, 0, "an exception of unknown type"};
  }
  return {Outcome::Kind::kReturned, 0, ""};
}

int fatal_listing_code(const std::string& out) {
  std::string line = repeated_line(out, kFatalLines);
  return line.empty() ? -1 : parse_fatal_line(line);
}

std::string fatal_listing_fault(const std::string& out) {
  if (repeated_line(out, kFatalLines).empty()) {
    return "not 23 equal lines: \"" + out.substr(0, 200) + "\"";
  }
  if (fatal_listing_code(out) < 0) {
    return "not a message and context of the system: \"" +
           out.substr(0, out.find('\n')) + "\"";
  }
  return "";
}

std::string start_error_listing_fault(const std::string& out, int error) {
  std::string expected = std::string(std::strerror(error)) + "\n";
  // An empty result can never equal `expected`, which holds at least a '\n'.
  if (repeated_line(out, kStartErrorLines) != expected) {
    return "not 25 lines of \"" + expected.substr(0, expected.size() - 1) +
           "\": \"" + out.substr(0, 200) + "\"";
  }
  return "";
}

std::string written_score_fault(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  for (int i = 0; i < 5; ++i) {
    size_t end = text.find('\n', pos);
    // The test end == pos must come before text[end - 1]: a bare '\n' has no character of its own
    // line in front of it.
    if (end == std::string::npos || end == pos || text[end - 1] != '\r') {
      return "line " + std::to_string(i + 1) + " has no CR LF";
    }
    lines.push_back(text.substr(pos, end - 1 - pos));
    pos = end + 1;
  }
  if (lines[0].size() > 23) {
    return "a name line of " + std::to_string(lines[0].size()) + " characters";
  }
  for (int i = 1; i < 5; ++i) {
    if (!is_number_line(lines[static_cast<size_t>(i)])) {
      return "line " + std::to_string(i + 1) + " is not a number: \"" +
             lines[static_cast<size_t>(i)] + "\"";
    }
  }
  if (lines[1] != lines[2]) {
    return "time lines differ";
  }
  // All that follows the fifth CR LF counts as answers, so a trailing line end makes the size
  // wrong.
  std::string answers = text.substr(pos);
  if (answers.size() != 40) {
    return std::to_string(answers.size()) + " answer codes";
  }
  for (char c : answers) {
    if (c < '0' || c > '9') {
      return "answer code '" + std::string(1, c) + "'";
    }
  }
  return "";
}

}  // namespace robustness
