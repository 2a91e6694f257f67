/*
 * Turns a DOS text file into one string with plain newlines, which callers then cut into lines by
 * passing the same pos to read_line again and again.
 */
#include "formats/text_file.h"

#include "platform/files/file_read.h"

const char* file_read_message(FileRead read) {
  switch (read) {
    case FileRead::kCannotOpen:
      return "can't open file";
    case FileRead::kReadError:
      return "I/O error";
    case FileRead::kOk:
      break;
  }
  return "";
}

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
  // Cleared only after the read has worked, so a failure leaves the caller's string as it was.
  text.clear();
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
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
  if (pos >= text.size() || capacity < 2) {
    return false;
  }
  // An overlong line goes on in the next call: with capacity 4, "abcde" and its newline come as
  // "abc", then "de" with the newline.
  while (pos < text.size() && line.size() + 1 < capacity) {
    char c = text[pos++];
    line += c;
    if (c == '\n') {
      break;
    }
  }
  return true;
}

bool is_blank_name(const char* name) {
  const char* p = name;
  while (*p == ' ') {
    ++p;
  }
  return *p == '\0';
}
