/*
 * Tells what a path holds and makes small changes to folder entries, reporting failure through
 * return values where there is any report. path_info() resolves links first and entry_info() does
 * not; both then use lstat and share info_of(), which reads errno and so must directly follow that
 * call.
 */
#include "platform/files/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cerrno>
#include <cstdio>

#include "platform/files/link_rule.h"

namespace platform {
namespace {

PathKind kind_of(mode_t mode) {
  if (S_ISREG(mode)) {
    return PathKind::kFile;
  }
  if (S_ISDIR(mode)) {
    return PathKind::kFolder;
  }
  return S_ISLNK(mode) ? PathKind::kLink : PathKind::kOther;
}

// The result of stat or lstat: only a missing entry is kNone.
PathInfo info_of(int status, const struct stat& info) {
  if (status != 0) {
    // A path that runs through a regular file fails with ENOTDIR, for example, and is kUnknown,
    // not kNone.
    return {errno == ENOENT ? PathKind::kNone : PathKind::kUnknown, 0};
  }
  return {kind_of(info.st_mode), static_cast<uint64_t>(info.st_size)};
}

}  // namespace

PathInfo path_info(const std::string& path) {
  std::string target;
  if (!follow_links(path, target)) {
    return {PathKind::kUnknown, 0};
  }
  struct stat info = {};
  int status = ::lstat(target.c_str(), &info);
  return info_of(status, info);
}

PathInfo entry_info(const std::string& path) {
  struct stat info = {};
  int status = ::lstat(path.c_str(), &info);
  return info_of(status, info);
}

FolderMade make_folder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) {
    return FolderMade::kMade;
  }
  // mkdir gives EEXIST for an entry of any kind, so the kind decides. errno is tested first,
  // before path_info() can change it.
  if (errno == EEXIST && path_info(path).kind == PathKind::kFolder) {
    return FolderMade::kThere;
  }
  return FolderMade::kCannotMake;
}

bool rename_file(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void remove_file(const std::string& path) {
  ::unlink(path.c_str());
}

// Opening "." anew gives a read position of its own, so the listing starts at the first entry and
// leaves the caller's descriptor where it was.
std::vector<std::string> visible_names(int folder_fd) {
  std::vector<std::string> names;
  // A descriptor of its own: the stream closes it.
  int fd = ::openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
  if (dir == nullptr) {
    // fdopendir takes the descriptor over only when it succeeds; after a failure it must be closed
    // here.
    if (fd >= 0) {
      ::close(fd);
    }
    return names;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] != '.') {
      names.emplace_back(entry->d_name);
    }
  }
  ::closedir(dir);
  // readdir promises no order; sorting goes by byte value, so "test10" comes before "test2".
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace platform
