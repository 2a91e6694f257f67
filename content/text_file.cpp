#include "content/text_file.h"

#include <cerrno>
#include <cstdio>

#include "windows/fatal.h"

FileRead load_text_file(const char* name, std::string& text) {
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) {
    return FileRead::kCannotOpen;
  }
  std::string raw;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    raw.append(chunk, n);
  }
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    return FileRead::kReadError;
  }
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
  while (pos < text.size() && line.size() + 1 < capacity) {
    char c = text[pos++];
    line += c;
    if (c == '\n') {
      break;
    }
  }
  return true;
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
  switch (load_text_file(name, text)) {
    case FileRead::kCannotOpen:
      FATAL(ERR_OPEN, context);
    case FileRead::kReadError:
      FATAL(ERR_IO, context);
    case FileRead::kOk:
      break;
  }
  return text;
}
