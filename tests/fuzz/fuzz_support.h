// What every fuzz target shares: a working folder of its own, the memory
// backend, and a run that ends as a program ends (FATAL, or the end of the
// key script) while anything else, a crash or a sanitizer report, reaches
// the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/memory_backend.h"

namespace fuzz {

// The input as a file of that name in the working folder (made at the first
// call, on a RAM disk where there is one).
void put_file(const char* name, const uint8_t* data, size_t size);

// Runs code on a fresh memory backend and window table; keys are the script
// that it plays.
void run(const std::function<void(platform::MemoryBackend&)>& code);

}  // namespace fuzz
