/*
 * Reads a content file in binary, cuts its bytes into lines and adds the faults it meets to the
 * caller's list, so a faulty file still comes back with its lines. The split runs first, because
 * the test for open colour marks works on finished lines. The other helpers look at one line and
 * keep no state.
 */
#include "tools/content_check/text_lines.h"

#include <fstream>
#include <iterator>

#include "tools/content_check/rules.h"

namespace content_check {

namespace {

bool is_mark(char c) {
  return c == '{' || c == '}' || c == '@';
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Splits the bytes into lines and names CR LF and character faults.
void split_lines(const std::string& bytes, TextFile& file, FaultList& faults) {
  std::string current;
  int line = 1;
  bool cr_reported = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') {
      if (current.empty() || current.back() != '\r') {
        faults.add(file.name, line, rule::kBareLf);
      } else {
        current.pop_back();
      }
      file.lines.push_back(current);
      current.clear();
      ++line;
      cr_reported = false;
      continue;
    }
    // Only the next byte shows whether a CR was part of a line end, so this looks back at the text
    // gathered so far. In "a\rb\rc" the fault is added at b, and the flag holds back a second one
    // at c. The stray CR stays in the line's text.
    if (!current.empty() && current.back() == '\r' && !cr_reported) {
      faults.add(file.name, line, rule::kBareCr);
      cr_reported = true;
    }
    if (c != '\r' && (c < 0x20 || c > 0x7e)) {
      faults.add(file.name, line, rule::kNotAscii, "byte " + std::to_string(c));
    }
    current += static_cast<char>(c);
  }
  // Must be taken before the leftover text is stored and trimmed. An empty file counts as ended
  // and has no lines.
  file.last_line_ended = current.empty();
  if (!current.empty()) {
    if (current.back() == '\r') {
      faults.add(file.name, line, rule::kBareCr);
      current.pop_back();
    }
    file.lines.push_back(current);
  }
}

}  // namespace

const std::string& TextFile::line(int i) const {
  static const std::string kEmpty;
  if (i < 1 || i > count()) {
    return kEmpty;
  }
  return lines[static_cast<size_t>(i - 1)];
}

TextFile load_checked(const std::string& folder,
                      const std::string& name,
                      LastLineEnd last_line_end,
                      FaultList& faults) {
  TextFile file;
  file.name = name;
  std::ifstream in(folder + "/" + name, std::ios::binary);
  if (!in) {
    faults.add(name, 0, rule::kMissing);
    return file;
  }
  file.present = true;
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  split_lines(bytes, file, faults);
  if (last_line_end == LastLineEnd::kRequired && !file.last_line_ended) {
    faults.add(name, file.count(), rule::kNoFinalLineEnd);
  }
  for (int i = 1; i <= file.count(); ++i) {
    if (!marks_closed(file.line(i))) {
      faults.add(name, i, rule::kMarkOpen);
    }
  }
  return file;
}

int visible_length(const std::string& line) {
  int n = 0;
  for (char c : line) {
    if (!is_mark(c)) {
      ++n;
    }
  }
  return n;
}

// Marks do not nest: one } closes whatever is open, so "{a@b}" passes, as does a } with nothing
// open.
bool marks_closed(const std::string& line) {
  bool open = false;
  for (char c : line) {
    if (c == '{' || c == '@') {
      open = true;
    } else if (c == '}') {
      open = false;
    }
  }
  return !open;
}

char first_visible(const std::string& line) {
  for (char c : line) {
    if (!is_mark(c)) {
      return c;
    }
  }
  return 0;
}

// The column counts raw characters, colour marks included. " 12" at column 1 gives 1 * 10 + 2 =
// 12. On false, `value` keeps what it held.
bool read_field(const std::string& line, int column, int& value) {
  size_t at = static_cast<size_t>(column - 1);
  if (column < 1 || line.size() < at + 3) {
    return false;
  }
  char a = line[at], b = line[at + 1], c = line[at + 2];
  if (a != ' ' || !is_digit(c) || !(b == ' ' || is_digit(b))) {
    return false;
  }
  value = (b == ' ' ? 0 : (b - '0') * 10) + (c - '0');
  return true;
}

}  // namespace content_check
