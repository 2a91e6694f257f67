// The time file: whatever it holds, every question's seconds are within
// the test's time.
#include <cstdlib>

#include "formats/time_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::put_file(kTimeFileName, data, size);
  fuzz::run([&](platform::MemoryBackend&) {
    QuestionTimes times = read_time_file(kTimeFileName);
    for (int32_t seconds : times.seconds) {
      if (seconds < 0 || seconds > kTestSeconds) {
        std::abort();
      }
    }
  });
  return 0;
}
