// A question file: its start table, every record's header fields and the
// text and explanation blocks those fields point at, written into the
// question window as the question programs write them.
#include <cstdlib>

#include "content/question_file.h"
#include "tests/fuzz/fuzz_support.h"
#include "windows/windows.h"

namespace {

constexpr const char* kName = "zebr01.dat";

// The lines [first, first + count) as a screen writes them.
void write_lines(const QuestionBuffer& buffer, int first, int count) {
  CLEAR_WINDOW(1);
  WINDOW_XY(1, 0, 0);
  for (int i = 0; i < count; ++i) {
    WINDOW_PUTS(1, buffer.line(first + i), 7);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QuestionBuffer buffer;
  fuzz::put_file(kName, data, size);
  fuzz::run([&](platform::MemoryBackend&) { READ_FILE(buffer, kName); });
  for (int j = 0; j < kRecordsPerFile; ++j) {
    int start = question_start[j];
    fuzz::run([&](platform::MemoryBackend&) {
      MAKE_WINDOW(1, "", 9, 0, 23, 79, 0);
      DISPLAY_WINDOW(1, 0);
      QuestionRecord r = read_record(buffer, start);
      if (r.text_lines < 0 || r.text_lines > 11 || r.number < 1 ||
          r.number > 40 || r.best < 1 || r.best > 4 || r.topic < 1 ||
          r.topic > 4) {
        std::abort();
      }
      write_lines(buffer, r.start + 1, r.text_lines);
      for (int k = 0; k < 4; ++k) {
        if (r.choice_row[k] < 0 || r.choice_row[k] > 10) {
          std::abort();
        }
        write_lines(buffer, r.explanation_first[k], r.explanation[k]);
      }
    });
  }
  return 0;
}
