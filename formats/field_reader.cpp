#include "formats/field_reader.h"

#include <cstring>

namespace {

constexpr int kFieldWidth = 3;
// Far above any count a content file holds, low enough not to overflow.
constexpr int kNumberCap = 100000;

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Blanks, then digits, reading at most `width` characters (negative: any).
int read_number(const char* text, int width) {
  int i = 0;
  auto inside = [&](int k) { return width < 0 || k < width; };
  while (inside(i) && is_blank(text[i])) {
    ++i;
  }
  int value = 0;
  while (inside(i) && is_digit(text[i])) {
    if (value < kNumberCap) {
      value = value * 10 + (text[i] - '0');
    }
    ++i;
  }
  return value;
}

}  // namespace

int field_at(const char* line, int column) {
  if (column < 1 || std::strlen(line) < static_cast<size_t>(column)) {
    return 0;
  }
  // Only the field's own three columns count, so a blank field reads as 0
  // rather than as the next field's number.
  return read_number(line + column - 1, kFieldWidth);
}

int leading_number(const char* line) {
  return read_number(line, -1);
}
