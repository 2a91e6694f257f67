#include "platform/files/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files/link_rule.h"

namespace platform {
namespace {

// Up to max_bytes of the file; false on a read error.
bool read_prefix(int fd, size_t max_bytes, std::string& bytes) {
  char chunk[4096];
  while (bytes.size() < max_bytes) {
    size_t want = std::min(sizeof chunk, max_bytes - bytes.size());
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
    bytes.append(chunk, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

ReadResult read_file_start(const std::string& path,
                           size_t max_bytes,
                           std::string& bytes) {
  bytes.clear();
  std::string target;
  if (!follow_links(path, target)) {
    return ReadResult::kCannotOpen;
  }
  // Non-blocking, so that opening a pipe does not wait for a writer.
  int fd =
      ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    return ReadResult::kCannotOpen;
  }
  struct stat info;
  bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              read_prefix(fd, max_bytes, bytes);
  ::close(fd);
  return read ? ReadResult::kRead : ReadResult::kReadFailed;
}

}  // namespace platform
