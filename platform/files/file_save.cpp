#include "platform/files/file_save.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "platform/files/link_rule.h"

namespace platform {
namespace {

constexpr const char* kTempMark = ".tmp-";
constexpr size_t kTempLetters = 6;  // mkstemp's XXXXXX

// The folder part of a path with its slash ("" for the current folder).
std::string folder_of(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string name_of(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool write_all(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                         static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

void remove_leftovers(const std::string& folder, const std::string& name) {
  std::string dir_path = folder.empty() ? "." : folder;
  DIR* dir = ::opendir(dir_path.c_str());
  if (dir == nullptr) {
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    std::string entry_name = entry->d_name;
    if (!is_save_leftover(name, entry_name)) {
      continue;
    }
    std::string path = folder + entry_name;
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      ::unlink(path.c_str());
    }
  }
  ::closedir(dir);
}

// The new file gets what the old one had: owner and group where this
// process may give them, then the mode (a change of owner clears set-id
// bits). A first file gets the usual mode under the umask.
void take_access(int fd, const struct stat* old) {
  if (old == nullptr) {
    set_new_file_mode(fd);
    return;
  }
  if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
    if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
      [[maybe_unused]] int ignored =
          ::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    }
  }
  ::fchmod(fd, old->st_mode & 07777);
}

// For a folder that takes no new file: the file is under a page, so its one
// write lands whole; a shorter new content is then cut to size (the reader
// ignores what might stay after the answers if a kill came in between).
SaveResult rewrite_in_place(const std::string& target,
                            const std::string& bytes) {
  // No O_CREAT: the folder has just refused a new file. O_NONBLOCK keeps a
  // pipe in the file's place from blocking the open; only a regular file is
  // written.
  int fd =
      ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    return SaveResult::kCannotCreate;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return SaveResult::kCannotCreate;
  }
  bool ok = write_all(fd, bytes) &&
            ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
            ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok ? SaveResult::kSaved : SaveResult::kWriteFailed;
}

}  // namespace

bool is_save_leftover(const std::string& target_name,
                      const std::string& entry_name) {
  const std::string prefix = target_name + kTempMark;
  if (entry_name.size() != prefix.size() + kTempLetters ||
      entry_name.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  for (size_t i = prefix.size(); i < entry_name.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(entry_name[i]))) {
      return false;
    }
  }
  return true;
}

void set_new_file_mode(int fd) {
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

bool sync_folder(const std::string& folder) {
  std::string dir_path = folder.empty() ? "." : folder;
  int fd = ::open(dir_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

SaveResult save_file(const std::string& path, const std::string& bytes) {
  // The file that is really written: through the links that may be
  // followed, a dangling one of this user's own included.
  std::string target;
  if (!follow_links(path, target)) {
    return SaveResult::kCannotCreate;
  }
  const std::string folder = folder_of(target);
  const std::string name = name_of(target);
  struct stat old;
  bool have_old = ::lstat(target.c_str(), &old) == 0;
  // Only a regular file is ever replaced or written: a link to a device, a
  // pipe or a folder leaves that alone (and its folder, /dev say, untouched).
  if (have_old && !S_ISREG(old.st_mode)) {
    return SaveResult::kCannotCreate;
  }

  remove_leftovers(folder, name);
  // A file with more names than this one, or of another user's, is
  // rewritten in place: a new file under this name would leave the other
  // names with the old content, or take the file from its owner.
  if (have_old && (old.st_nlink > 1 || old.st_uid != ::geteuid())) {
    return rewrite_in_place(target, bytes);
  }
  std::string temp = folder + name + kTempMark + "XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    return rewrite_in_place(target, bytes);
  }
  take_access(fd, have_old ? &old : nullptr);
  bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return SaveResult::kWriteFailed;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    // A folder that takes new files but not this replacement (one with the
    // sticky bit, say, where the file is somebody else's).
    ::unlink(temp.c_str());
    return rewrite_in_place(target, bytes);
  }
  // Makes the rename itself durable. The file is in place by then, so a
  // folder that cannot be synced is no failure of the save.
  sync_folder(folder);
  return SaveResult::kSaved;
}

}  // namespace platform
