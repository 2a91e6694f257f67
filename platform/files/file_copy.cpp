/*
 * Writes a synced copy of a regular file under a temporary name, for the caller to rename. The
 * source is opened and checked before the folder is touched; then old leftovers go, the temporary
 * file is made, and mode, bytes and times follow before the sync. A failure after the temporary
 * file exists removes it again. Rename one copy before starting the next in the same folder,
 * because the removal of leftovers would take it too.
 */
#include "platform/files/file_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/files/file_save.h"
#include "platform/files/link_rule.h"

namespace platform {
namespace {

// True only once the end of the source is reached; a read or write cut short by a signal is tried
// again.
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
    // A write may take fewer bytes than offered: after 1000 of 4096 the next one offers the
    // remaining 3096.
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

constexpr char kCopyMark[] = ".copy.";
constexpr size_t kCopyLetters = 6;  // mkstemp's XXXXXX

void remove_leftovers(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (!is_copy_leftover(entry->d_name)) {
      continue;
    }
    std::string path = folder + "/" + entry->d_name;
    struct stat info;
    // lstat looks at the entry itself, so a link or a folder that happens to fit the pattern is
    // left alone.
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      ::unlink(path.c_str());
    }
  }
  ::closedir(dir);
}

// Ends a failed copy, leaving no half-written file.
CopyResult fail(int source, int target, const std::string& temp) {
  ::close(source);
  ::close(target);
  ::unlink(temp.c_str());
  return CopyResult::kCopyFailed;
}

}  // namespace

bool is_copy_leftover(const std::string& entry_name) {
  // sizeof counts the closing zero too: 7 - 1 = 6, so a leftover's name is exactly 12 characters
  // long.
  const size_t prefix = sizeof kCopyMark - 1;
  if (entry_name.size() != prefix + kCopyLetters ||
      entry_name.compare(0, prefix, kCopyMark) != 0) {
    return false;
  }
  for (size_t i = prefix; i < entry_name.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(entry_name[i]))) {
      return false;
    }
  }
  return true;
}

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
  // Asked of the open descriptor, so the type, mode and times belong to the very file that is
  // read.
  if (::fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(from);
    return CopyResult::kCopyFailed;
  }
  remove_leftovers(folder);
  temp = folder + "/" + kCopyMark + "XXXXXX";
  // mkostemp replaces the X's inside temp itself, which then holds the real path.
  int to = ::mkostemp(temp.data(), O_CLOEXEC);
  if (to < 0) {
    ::close(from);
    return CopyResult::kCannotOpen;
  }
  // Whoever may read the copy may read the file: a file only its owner may
  // read gives a copy only its owner may read.
  ::fchmod(to, info.st_mode & 0777);
  if (!copy_bytes(from, to)) {
    return fail(from, to, temp);
  }
  // The copy keeps the source's own times; where they cannot be set, the
  // copy is still whole.
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  ::futimens(to, times);
  // Comes after the mode and times are set, so that the sync covers them as well as the bytes.
  if (::fsync(to) != 0) {
    return fail(from, to, temp);
  }
  ::close(from);
  // A close can still report a write error. Both descriptors are done with here, so only the name
  // is left to remove.
  if (::close(to) != 0) {
    ::unlink(temp.c_str());
    return CopyResult::kCopyFailed;
  }
  return CopyResult::kCopied;
}

}  // namespace platform
