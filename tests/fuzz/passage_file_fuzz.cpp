// A passage file in the strip and the full view: loaded, shown, scrolled
// both ways past its ends, and paged through with the keys the input ends
// with.
#include "content/passage_file.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/passage_windows.h"
#include "windows/windows.h"

namespace {

constexpr const char* kName = "zebr01.p1";
// The last bytes of the input drive the scrolling and the full view.
constexpr size_t kKeyBytes = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static PassageBuffer buffer;
  size_t keys = size < kKeyBytes ? size : kKeyBytes;
  fuzz::put_file(kName, data, size - keys);
  fuzz::run([&](platform::MemoryBackend& screen) {
    testing_support::make_passage_windows();
    PAR_FILE(buffer, kName);
    SHOW_PASSAGE_TOP(buffer);
    for (size_t i = size - keys; i < size; ++i) {
      int steps = data[i] & 0x7F;
      for (int s = 0; s < steps; ++s) {
        SCROLL_PASSAGE(buffer, (data[i] & 0x80) != 0 ? 1 : -1);
      }
    }
    // PgDn, PgUp and other keys as the bytes say, then End.
    for (size_t i = size - keys; i < size; ++i) {
      screen.scan(data[i] % 3 == 0   ? keys::kPgDn
                  : data[i] % 3 == 1 ? keys::kPgUp
                                     : keys::kHome);
    }
    screen.scan(keys::kEnd);
    SHOW_PASSAGE_FULL(buffer);
  });
  return 0;
}
