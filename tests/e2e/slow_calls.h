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

}  // namespace e2e
