// The clock that waits measure their deadlines on (the terminal's key waits,
// the spooler's limit): steady, so that a change of the wall clock neither
// stretches nor cuts a wait.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

inline int64_t steady_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace platform
