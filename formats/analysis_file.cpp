#include "formats/analysis_file.h"

#include <string>

#include "formats/text_file.h"

FileRead read_analysis_file(const char* path,
                            int16_t table[kAnalysisTableSlots]) {
  std::string text;
  FileRead loaded = load_text_file(path, text);
  if (loaded != FileRead::kOk) {
    return loaded;
  }
  size_t pos = 0;
  std::string title;
  if (!read_line(text, pos, kAnalysisTitleSize, title)) {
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
