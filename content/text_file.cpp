/*
 * Reads a text file into a string, evens out its line ends and hands out lines from it.
 * load_or_fatal checks the name, calls load_text_file and passes the result to fatal_on_read;
 * read_line walks the text by a position that its caller keeps.
 */
#include "content/text_file.h"

#include "platform/files/file_read.h"
#include "windows/fatal.h"

FileRead load_text_file(const char* name, std::string& text) {
  std::string raw;
  switch (platform::read_file_start(name, kMaxFileBytes, raw)) {
    case platform::ReadResult::kCannotOpen:
      return FileRead::kCannotOpen;
    case platform::ReadResult::kReadFailed:
      return FileRead::kReadError;
    case platform::ReadResult::kRead:
      break;
  }
  text.clear();
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    // Only a CR right before an LF is dropped; a lone CR, or one that ends the text, stays.
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') {
      continue;
    }
    text += raw[i];
  }
  return FileRead::kOk;
}

bool read_line(const std::string& text,
               size_t& pos,
               size_t capacity,
               std::string& line) {
  line.clear();
  // A capacity of 1 would take no character and leave pos where it was, so a caller's loop would
  // never end.
  if (pos >= text.size() || capacity < 2) {
    return false;
  }
  // Nothing of a long line is lost: with capacity 24, a line of 30 characters comes back as 23,
  // then as 7 and the newline.
  while (pos < text.size() && line.size() + 1 < capacity) {
    char c = text[pos++];
    line += c;
    if (c == '\n') {
      break;
    }
  }
  return true;
}

void fatal_on_read(FileRead read, const char* context) {
  switch (read) {
    case FileRead::kCannotOpen:
      FATAL(ERR_OPEN, context);
    case FileRead::kReadError:
      FATAL(ERR_IO, context);
    case FileRead::kOk:
      break;
  }
}

std::string load_or_fatal(const char* name, const char* context) {
  // A blank name stands for "no file" in the name tables.
  const char* p = name;
  while (*p == ' ') {
    ++p;
  }
  if (*p == '\0') {
    FATAL(ERR_OPEN, context);
  }
  std::string text;
  fatal_on_read(load_text_file(name, text), context);
  return text;
}
