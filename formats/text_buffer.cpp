#include "formats/text_buffer.h"

#include <cstring>
#include <new>
#include <vector>

#include "formats/text_file.h"

namespace {

// What line() gives for a line outside the buffer.
const char empty_line[1] = {'\0'};

// What mutable_line() gives for a line outside the buffer: a blank line of
// the buffer's width that nothing reads back.
char* scratch_line(int width) {
  static std::vector<char> scratch;
  scratch.assign(static_cast<size_t>(width), '\0');
  return scratch.data();
}

}  // namespace

TextBuffer::TextBuffer(int lines, int width, NoMemory no_memory)
    : lines_(lines < 0 ? 0 : lines), width_(width < 1 ? 1 : width) {
  size_t size = static_cast<size_t>(lines_) * static_cast<size_t>(width_);
  // The buffers are allocated once at start; running out there is the
  // program's memory error, not an exception.
  bool allocated = size <= bytes_.max_size();
  if (allocated) {
    try {
      bytes_.assign(size, '\0');
    } catch (const std::bad_alloc&) {
      allocated = false;
    }
  }
  if (!allocated) {
    no_memory();
    lines_ = 0;
  }
}

const char* TextBuffer::line(int i) const {
  if (i < 0 || i >= lines_) {
    return empty_line;
  }
  return &bytes_[static_cast<size_t>(i) * static_cast<size_t>(width_)];
}

char* TextBuffer::mutable_line(int i) {
  if (i < 0 || i >= lines_) {
    return scratch_line(width_);
  }
  return &bytes_[static_cast<size_t>(i) * static_cast<size_t>(width_)];
}

void TextBuffer::set_line(int i, const char* text) {
  if (i < 0 || i >= lines_) {
    return;
  }
  char* out = mutable_line(i);
  size_t n = std::strlen(text);
  size_t room = static_cast<size_t>(width_) - 1;
  if (n > room) {
    n = room;
  }
  std::memcpy(out, text, n);
  out[n] = '\0';
}

void TextBuffer::clear() {
  bytes_.assign(bytes_.size(), '\0');
}

int TextBuffer::fill_from(const std::string& text) {
  size_t pos = 0;
  std::string line;
  int last = 0;
  while (last + 1 < lines_ &&
         read_line(text, pos, static_cast<size_t>(width_), line)) {
    set_line(++last, line.c_str());
  }
  return last;
}
