// strace in front of a started program to hold it in a system call for a
// while, so that a test sees what the program shows meanwhile (a file being
// written, a spooler that is slow to answer).
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace e2e {

constexpr char kNoStrace[] =
    "strace is not installed (scripts/setup.sh installs it)";
// The calls that replace a file.
constexpr char kRenameCalls[] = "rename,renameat,renameat2";

inline bool have_strace() {
  return std::system("command -v strace >/dev/null 2>&1") == 0;
}

// The prefix under which each of `calls` (names joined by commas) waits
// `delay_us` microseconds before it runs.
inline std::vector<std::string> slowed_calls(const std::string& calls,
                                             int delay_us) {
  return {"strace",
          "-f",
          "-qq",
          "-o",
          "/dev/null",
          "-e",
          "inject=" + calls + ":delay_enter=" + std::to_string(delay_us)};
}

// The same for the calls that name `path` only (relative to the folder the
// program starts in, as the program names it): the load of one file.
inline std::vector<std::string> slowed_calls_on(const std::string& path,
                                                const std::string& calls,
                                                int delay_us) {
  std::vector<std::string> prefix = slowed_calls(calls, delay_us);
  prefix.insert(prefix.end() - 2, {"-P", path});
  return prefix;
}

}  // namespace e2e
