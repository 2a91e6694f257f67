#include "content/analysis_file.h"

#include <string>

#include "content/load_or_fatal.h"
#include "windows/fatal.h"

namespace {

constexpr const char* kContext = "READ_SCORES";
constexpr size_t kTitleCapacity = 24;

}  // namespace

FileRead read_analysis_file(const char* path,
                            int16_t table[kAnalysisTableSlots]) {
  std::string text;
  FileRead loaded = load_text_file(path, text);
  if (loaded != FileRead::kOk) {
    return loaded;
  }
  size_t pos = 0;
  std::string title;
  if (!read_line(text, pos, kTitleCapacity, title)) {
    return FileRead::kReadError;
  }
  for (int s = 0; s < kAnalysisTableSlots; ++s) {
    table[s] = 0;
  }
  // A byte 0xFF ends the data as the end of the file does; the table has no
  // room past slot 79, so a final line end there changes nothing.
  for (int s = 0; s < kAnalysisTableSlots && pos < text.size(); ++s, ++pos) {
    unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c == 0xFF) {
      break;
    }
    table[s] = (c >= '0' && c <= '9') ? static_cast<int16_t>(c - '0') : 0;
  }
  return FileRead::kOk;
}

void READ_ANALYSIS(int16_t table[kAnalysisTableSlots]) {
  fatal_on_read(read_analysis_file(kAnalysisFileName, table), kContext);
}
