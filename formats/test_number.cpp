#include "formats/test_number.h"

#include <string>

#include "formats/text_file.h"

namespace {

// No valid line 2 is longer than its digits and a few blanks.
constexpr size_t kLineCapacity = 80;

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// The number the line holds, or 0 when it holds anything else.
int number_of(const std::string& line) {
  size_t begin = 0;
  size_t end = line.size();
  while (begin < end && is_blank(line[begin])) {
    ++begin;
  }
  while (end > begin && is_blank(line[end - 1])) {
    --end;
  }
  if (end == begin || end - begin > 2) {
    return 0;
  }
  int number = 0;
  for (size_t i = begin; i < end; ++i) {
    if (line[i] < '0' || line[i] > '9') {
      return 0;
    }
    number = number * 10 + (line[i] - '0');
  }
  return number;
}

}  // namespace

int read_test_number(const char* path) {
  std::string text;
  if (load_text_file(path, text) != FileRead::kOk) {
    return kFirstTest;
  }
  size_t pos = 0;
  std::string line;
  if (!read_line(text, pos, kLineCapacity, line) ||
      !read_line(text, pos, kLineCapacity, line)) {
    return kFirstTest;
  }
  int number = number_of(line);
  return number >= kFirstTest && number <= kLastTest ? number : kFirstTest;
}
