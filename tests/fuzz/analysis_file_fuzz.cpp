// The analysis data file: every slot of the table is a digit's value.
#include <cstdlib>

#include "content/score_routines.h"
#include "formats/analysis_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::put_file(kAnalysisFileName, data, size);
  fuzz::run([&](platform::MemoryBackend&) {
    int16_t table[kAnalysisTableSlots];
    for (int16_t& slot : table) {
      slot = -1;
    }
    READ_ANALYSIS(table);
    for (int16_t slot : table) {
      if (slot < 0 || slot > 9) {
        std::abort();
      }
    }
  });
  return 0;
}
