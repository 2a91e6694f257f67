// A program's clock sped up with libfaketime, for tests that would otherwise
// wait out real seconds (the menu's logo, the test clock).
#pragma once

#include <string>
#include <vector>

namespace e2e {

// Where the build found libfaketime, or empty.
constexpr char kFakeTimeLibrary[] = ZEB_FAKETIME_LIBRARY;
constexpr char kNoFakeTime[] =
    "libfaketime.so.1 was not found when the build was configured (Debian "
    "package libfaketime, which scripts/setup.sh installs with faketime)";

inline bool have_fake_time() {
  return kFakeTimeLibrary[0] != '\0';
}

// The environment that runs a started program's clock `factor` times as fast.
inline std::vector<std::string> fast_clock_env(int factor) {
  return {std::string("LD_PRELOAD=") + kFakeTimeLibrary,
          "FAKETIME=+0 x" + std::to_string(factor)};
}

// The environment that starts a program's clock at `start` ("YYYY-MM-DD
// hh:mm:ss", local time) and keeps it there. The preload library rather than
// the faketime command: the command's semaphore names collide when tests
// run side by side.
inline std::vector<std::string> frozen_clock_env(const std::string& start) {
  return {std::string("LD_PRELOAD=") + kFakeTimeLibrary, "FAKETIME=" + start};
}

// For a test that starts the menu: its logo's five seconds pass in a
// twentieth of a second. Without libfaketime they pass in real time, so such
// a test waits for the title screen at most kTitleWaitMs.
inline std::vector<std::string> menu_clock_env() {
  return have_fake_time() ? fast_clock_env(100) : std::vector<std::string>{};
}
constexpr int kTitleWaitMs = 8000;

}  // namespace e2e
