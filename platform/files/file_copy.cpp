#include "platform/files/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/files/file_save.h"
#include "platform/files/link_rule.h"

namespace platform {
namespace {

bool copy_bytes(int source, int target) {
  char chunk[4096];
  for (;;) {
    ssize_t n = ::read(source, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return n == 0;
    }
    for (ssize_t done = 0; done < n;) {
      ssize_t written = ::write(target, chunk + done, n - done);
      if (written < 0 && errno == EINTR) {
        continue;
      }
      if (written <= 0) {
        return false;
      }
      done += written;
    }
  }
}

// Ends a failed copy, leaving no half-written file.
CopyResult fail(int source, int target, const std::string& temp) {
  ::close(source);
  ::close(target);
  ::unlink(temp.c_str());
  return CopyResult::kCopyFailed;
}

}  // namespace

CopyResult copy_to_temporary(const std::string& source,
                             const std::string& folder,
                             std::string& temp) {
  std::string source_file;
  if (!follow_links(source, source_file)) {
    return CopyResult::kCannotOpen;
  }
  int from = ::open(source_file.c_str(),
                    O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (from < 0) {
    return CopyResult::kCannotOpen;
  }
  struct stat info;
  if (::fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(from);
    return CopyResult::kCopyFailed;
  }
  temp = folder + "/.copy.XXXXXX";
  int to = ::mkstemp(temp.data());
  if (to < 0) {
    ::close(from);
    return CopyResult::kCannotOpen;
  }
  set_new_file_mode(to);
  if (!copy_bytes(from, to)) {
    return fail(from, to, temp);
  }
  // The copy keeps the source's own times; where they cannot be set, the
  // copy is still whole.
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  ::futimens(to, times);
  if (::fsync(to) != 0) {
    return fail(from, to, temp);
  }
  ::close(from);
  if (::close(to) != 0) {
    ::unlink(temp.c_str());
    return CopyResult::kCopyFailed;
  }
  return CopyResult::kCopied;
}

}  // namespace platform
