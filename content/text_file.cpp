#include "content/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "windows/fatal.h"

namespace {

// Up to kMaxFileBytes of the file; false on a read error.
bool read_prefix(int fd, std::string& raw) {
  char chunk[4096];
  while (raw.size() < kMaxFileBytes) {
    size_t want = std::min(sizeof chunk, kMaxFileBytes - raw.size());
    ssize_t n = ::read(fd, chunk, want);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return false;
    }
    if (n == 0) {
      break;
    }
    raw.append(chunk, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

FileRead load_text_file(const char* name, std::string& text) {
  // Non-blocking, so that opening a pipe does not wait for a writer.
  int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return FileRead::kCannotOpen;
  }
  struct stat info;
  std::string raw;
  bool loaded =
      ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && read_prefix(fd, raw);
  ::close(fd);
  if (!loaded) {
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
