/*
 * Opens folders as descriptors and reads, compares and writes files in them by name.
 * FolderOpener::open makes missing parents when asked, then leaves the rest to open_in, which
 * examines the entry, opens it and checks that it got the folder it examined. Both writers first
 * put the bytes into a temporary file in the same folder; replace_file then renames it over the
 * name, while create_file_once links it to a name that is still free. The helpers report failure
 * through errno, so it is saved before clean-up calls that could change it and then put into words
 * by because.
 */
#include "launcher/folder_handle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

#include "platform/files/file_system.h"

namespace launcher {
namespace {

constexpr const char* kTempPrefix = ".zeb-prepare-";
constexpr int kTempLetters = 6;
// A leftover younger than this may belong to a preparation still running.
constexpr time_t kLeftoverAgeSeconds = 60;

std::string because(const std::string& what, int error) {
  return what + " (" + std::strerror(error) + ")";
}

// Writes all of bytes; false with errno set when a write fails.
bool write_all(int fd, const std::string& bytes) {
  // A write may take only part of the bytes, so the loop goes on from done; one interrupted by a
  // signal is simply repeated.
  for (size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      if (n == 0) {
        // A write that returns 0 sets no errno, so one is supplied for the caller's message.
        errno = EIO;
      }
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Appends to bytes until end of file; false with errno set when a read fails, with what was read
// so far left in bytes.
bool read_all(int fd, std::string& bytes) {
  char chunk[8192];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return n == 0;
    }
    bytes.append(chunk, static_cast<size_t>(n));
  }
}

// A new empty file under a name of its own; -1 with errno when the folder
// takes none.
int new_temp_file(int dir, std::string& name) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 pick(seed());
  // Both bounds are inclusive: sizeof counts 36 characters and the closing NUL, so 37 - 2 = 35 is
  // the last usable index.
  std::uniform_int_distribution<int> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = kTempPrefix;
    for (int i = 0; i < kTempLetters; ++i) {
      name += kLetters[letter(pick)];
    }
    int fd =
        ::openat(dir, name.c_str(),
                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // O_EXCL makes a name already in use fail with EEXIST, and only that is worth another random
    // name; other errors would come back each time.
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  return -1;
}

// A new file holding bytes, under a temporary name; -1 with errno.
bool write_temp(int dir,
                const std::string& bytes,
                bool sync,
                std::string& temp) {
  int fd = new_temp_file(dir, temp);
  if (fd < 0) {
    return false;
  }
  bool written = write_all(fd, bytes) && (!sync || ::fsync(fd) == 0);
  int error = errno;
  // Close can report a write error that came late, so it counts as a failure too, but it must not
  // replace the error of an earlier one.
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) {
    ::unlinkat(dir, temp.c_str(), 0);
    errno = error;
  }
  return written;
}

// Rewrites a regular file with a single name in place.
bool rewrite_in_place(int dir,
                      const std::string& name,
                      const std::string& bytes) {
  // O_NONBLOCK keeps the open from waiting on a pipe. O_TRUNC is left out on purpose: the file is
  // emptied only after the checks below have accepted it.
  int fd = ::openat(dir, name.c_str(),
                    O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  struct stat info;
  bool ok = ::fstat(fd, &info) == 0;
  // With a second hard link, the rewrite would also change the file under its other name.
  if (ok && (!S_ISREG(info.st_mode) || info.st_nlink != 1)) {
    errno = EPERM;
    ok = false;
  }
  ok = ok && ::ftruncate(fd, 0) == 0 && write_all(fd, bytes);
  int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

// Matches by length and prefix alone: 13 characters of prefix and 6 letters make 19.
bool is_leftover(const std::string& name) {
  size_t prefix = std::strlen(kTempPrefix);
  return name.size() == prefix + kTempLetters &&
         name.compare(0, prefix, kTempPrefix) == 0;
}

// Makes each missing folder on the way to path, for the user alone.
void make_parents(const std::string& path) {
  // Starts at 1 to skip a leading slash and stops before the last step: "/a/b/c" makes "/a" and
  // "/a/b", and open_in makes "c". Results are ignored, since existing folders fail here as well
  // and a real failure shows up when the folder is opened.
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    ::mkdir(path.substr(0, slash).c_str(), 0700);
  }
}

}  // namespace

Folder::~Folder() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

Folder::Folder(Folder&& other) noexcept : fd_(other.fd_), path_(other.path_) {
  other.fd_ = -1;
}

// Swapping hands the old descriptor to other, whose destructor closes it.
Folder& Folder::operator=(Folder&& other) noexcept {
  std::swap(fd_, other.fd_);
  std::swap(path_, other.path_);
  return *this;
}

std::string Folder::path_of(const std::string& name) const {
  return path_ == "/" ? "/" + name : path_ + "/" + name;
}

// The copy has a descriptor of its own, so either handle can be closed first; when the duplication
// fails, the copy is simply not open.
Folder Folder::duplicate() const {
  Folder copy;
  copy.fd_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  copy.path_ = path_;
  return copy;
}

Folder FolderOpener::open(const std::string& path,
                          Make make,
                          std::string& why) {
  struct stat entry;
  if (make == Make::kWithParents && ::lstat(path.c_str(), &entry) != 0 &&
      errno == ENOENT) {
    make_parents(path);
  }
  Folder root;
  root.fd_ = AT_FDCWD;
  Folder folder = open_in(root, path, make, why);
  root.fd_ = -1;
  folder.path_ = path;
  return folder;
}

Folder FolderOpener::open_in(const Folder& parent,
                             const std::string& name,
                             Make make,
                             std::string& why) {
  Folder folder;
  const int dir = parent.fd_;
  const char* entry_name = name.c_str();
  folder.path_ = dir == AT_FDCWD ? name : parent.path_of(name);
  struct stat entry;
  if (::fstatat(dir, entry_name, &entry, AT_SYMLINK_NOFOLLOW) != 0) {
    // Missing, or a file on the way: mkdir names the reason.
    if (errno != ENOENT && (errno != ENOTDIR || make == Make::kNo)) {
      why = because("cannot be looked at", errno);
      return folder;
    }
    if (make == Make::kNo) {
      why = "no such folder";
      return folder;
    }
    // EEXIST means that someone else made the entry in the meantime; the second look below finds
    // out what it is.
    if (::mkdirat(dir, entry_name, 0777) != 0 && errno != EEXIST) {
      why = because("cannot make the folder", errno);
      return folder;
    }
    if (::fstatat(dir, entry_name, &entry, AT_SYMLINK_NOFOLLOW) != 0) {
      why = because("cannot be looked at", errno);
      return folder;
    }
  }
  struct stat target = entry;
  int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  if (S_ISLNK(entry.st_mode)) {
    if (::fstatat(dir, entry_name, &target, 0) != 0) {
      why = "a link that leads nowhere";
      return folder;
    }
    // The link itself is judged here, by entry; target is what it leads to. Links of the user's
    // own pass, as do those whose owner also owns the target.
    if (entry.st_uid != ::geteuid() && entry.st_uid != target.st_uid) {
      why = "a link owned by another user, not followed";
      return folder;
    }
  } else {
    // The entry was no link when examined, so one put there since makes the open fail.
    flags |= O_NOFOLLOW;
  }
  if (!S_ISDIR(target.st_mode)) {
    why = "not a folder";
    return folder;
  }
  int fd = ::openat(dir, entry_name, flags);
  if (fd < 0) {
    why = because("cannot be opened", errno);
    return folder;
  }
  struct stat opened;
  // Device and inode together identify a folder. If they differ from those examined, the name was
  // pointed elsewhere between the look and the open.
  if (::fstat(fd, &opened) != 0 || opened.st_dev != target.st_dev ||
      opened.st_ino != target.st_ino) {
    ::close(fd);
    why = "changed while it was opened";
    return folder;
  }
  folder.fd_ = fd;
  return folder;
}

std::vector<std::string> folder_names(const Folder& folder) {
  return platform::visible_names(folder.fd());
}

// Any failed lookup gives kNone, not only a missing name.
EntryKind entry_kind(const Folder& folder, const std::string& name) {
  struct stat info;
  if (::fstatat(folder.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return EntryKind::kNone;
  }
  if (S_ISREG(info.st_mode)) {
    return EntryKind::kFile;
  }
  return S_ISDIR(info.st_mode) ? EntryKind::kFolder : EntryKind::kOther;
}

bool read_file(const Folder& folder,
               const std::string& name,
               std::string& bytes,
               std::string& why) {
  // Without O_NONBLOCK, opening a pipe that has no writer would hang before the check for a
  // regular file is reached.
  int fd =
      ::openat(folder.fd(), name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = because("cannot open " + name, errno);
    return false;
  }
  struct stat info;
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (!ok) {
    why = name + " is not a regular file";
  } else if (!read_all(fd, bytes)) {
    why = because("cannot read " + name, errno);
    ok = false;
  }
  ::close(fd);
  return ok;
}

bool holds_bytes(const Folder& folder,
                 const std::string& name,
                 const std::string& bytes) {
  int fd = ::openat(folder.fd(), name.c_str(),
                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  struct stat info;
  std::string held;
  // The size is compared first, so a file of another length is never read.
  bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<size_t>(info.st_size) == bytes.size() &&
              read_all(fd, held) && held == bytes;
  ::close(fd);
  return same;
}

bool replace_file(const Folder& folder,
                  const std::string& name,
                  const std::string& bytes,
                  std::string& why) {
  std::string temp;
  if (write_temp(folder.fd(), bytes, false, temp)) {
    // Both names are in the same folder, hence on one file system, where a rename swaps the files
    // in one step: a reader finds the old content or the new, not a mixture.
    if (::renameat(folder.fd(), temp.c_str(), folder.fd(), name.c_str()) == 0) {
      return true;
    }
    int error = errno;
    ::unlinkat(folder.fd(), temp.c_str(), 0);
    why = because("cannot replace " + name, error);
    return false;
  }
  int error = errno;
  // A folder that takes no new file, such as one a teacher prepared: its
  // own regular file is rewritten where it stands.
  if ((error == EACCES || error == EPERM) &&
      rewrite_in_place(folder.fd(), name, bytes)) {
    return true;
  }
  why = because("cannot write " + name, error);
  return false;
}

bool create_file_once(const Folder& folder,
                      const std::string& name,
                      const std::string& bytes,
                      std::string& why) {
  const int dir = folder.fd();
  struct stat info;
  if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    return true;
  }
  std::string temp;
  // Synced before the link is made, so the name does not appear ahead of its content.
  if (!write_temp(dir, bytes, true, temp)) {
    why = because("cannot add " + name, errno);
    return false;
  }
  // A second name for the finished file: refused when the name was taken
  // meanwhile, so nothing is ever overwritten.
  bool made =
      ::linkat(dir, temp.c_str(), dir, name.c_str(), 0) == 0 || errno == EEXIST;
  int error = errno;
  ::unlinkat(dir, temp.c_str(), 0);
  if (!made) {
    // A file system without hard links: created in one step, where the name
    // is still free.
    int fd =
        ::openat(dir, name.c_str(),
                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
      return true;
    }
    made = fd >= 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
    error = errno;
    // A partly written file must not keep the name, because a later call would find it taken and
    // leave it as it is.
    if (fd >= 0 && (::close(fd) != 0 || !made)) {
      ::unlinkat(dir, name.c_str(), 0);
      made = false;
    }
  }
  if (!made) {
    why = because("cannot add " + name, error);
    return false;
  }
  ::fsync(dir);
  return true;
}

bool may_write(const Folder& folder,
               const std::string& name,
               std::string& why) {
  // AT_EACCESS asks for the effective user, the one that a later open is checked against.
  if (::faccessat(folder.fd(), name.c_str(), W_OK, AT_EACCESS) == 0) {
    return true;
  }
  why = because(name + " cannot be written", errno);
  return false;
}

void remove_leftovers(const Folder& folder) {
  // closedir also closes the descriptor it was given, so the stream gets one of its own and the
  // caller's folder stays open.
  int dir = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* stream = dir < 0 ? nullptr : ::fdopendir(dir);
  if (stream == nullptr) {
    if (dir >= 0) {
      ::close(dir);
    }
    return;
  }
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(stream)) {
    struct stat info;
    if (is_leftover(entry->d_name) &&
        ::fstatat(folder.fd(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) ==
            0 &&
        now - info.st_mtime > kLeftoverAgeSeconds) {
      ::unlinkat(folder.fd(), entry->d_name, 0);
    }
  }
  ::closedir(stream);
}

}  // namespace launcher
