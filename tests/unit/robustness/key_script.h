// Random scripts for the memory backend: keys of every kind a PC keyboard
// sends, clock waits and now and then a stop signal.
#pragma once

#include <string>
#include <vector>

#include "platform/memory_backend.h"
#include "tests/unit/robustness/rng.h"

namespace robustness {

struct ScriptStep {
  enum class Kind { kKey, kWaitMs, kSignal };
  Kind kind;
  int value;
};

// A script of up to a few thousand steps. `useful` holds the keys that move
// the program on; the script leans on them in some cases and not at all in
// others, and Esc stays rare so that most scripts get deep into the program.
std::vector<ScriptStep> random_script(Rng& rng, const std::vector<int>& useful);

void play(platform::MemoryBackend& backend,
          const std::vector<ScriptStep>& script);

// The script's first steps as text, for the failure message.
std::string describe(const std::vector<ScriptStep>& script);

}  // namespace robustness
