// The clock that the terminal's waits measure their deadlines on: steady,
// so that a change of the wall clock neither stretches nor cuts a wait.
#pragma once

#include <chrono>
#include <cstdint>

namespace terminal {

inline int64_t steady_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace terminal
