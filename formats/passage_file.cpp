/*
 * Loads passage text into a buffer that may hold an earlier passage, and reads the heading's line
 * count, capped at kMaxPassageCount.
 */
#include "formats/passage_file.h"

#include "formats/field_reader.h"

int fill_passage(TextBuffer& buffer, const std::string& text) {
  int last = buffer.fill_from(text);
  for (int i = last + 1; i < buffer.lines(); ++i) {
    buffer.set_line(i, "");
  }
  return last;
}

int passage_count(const TextBuffer& buffer) {
  int n = leading_number(buffer.line(1));
  return n > kMaxPassageCount ? kMaxPassageCount : n;
}
