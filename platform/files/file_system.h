// What a name in a folder holds, and the few changes to folder entries that
// careful writers make: a new folder, a rename, a removal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class PathKind {
  kNone,  // nothing under that name
  kFile,  // a regular file
  kFolder,
  kLink,     // a symbolic link, where links are not followed
  kOther,    // a device, a pipe or a socket
  kUnknown,  // cannot be checked (a folder on the way cannot be searched,
             // or a link on the way may not be followed: see link_rule.h)
};

struct PathInfo {
  PathKind kind = PathKind::kNone;
  uint64_t size = 0;  // the bytes of a file
};

// What is at path, through the symbolic links that the rule of link_rule.h
// allows: a dangling link is kNone, a refused one kUnknown.
PathInfo path_info(const std::string& path);
// The entry itself: a symbolic link is kLink, never followed.
PathInfo entry_info(const std::string& path);

enum class FolderMade {
  kMade,
  kThere,       // a folder, or a link to one, already has the name
  kCannotMake,  // anything else under the name, or no new entry allowed
};

// Makes a folder, mode 0777 under the umask. Its parent is not synced.
FolderMade make_folder(const std::string& path);

// The names in the open folder, sorted, hidden ones (a leading '.') left
// out; none when it cannot be read. The folder's descriptor stays open.
std::vector<std::string> visible_names(int folder_fd);

// Gives a file a new name, replacing what that name held; true when done.
bool rename_file(const std::string& from, const std::string& to);
// Removes the file's name, if it is there.
void remove_file(const std::string& path);

}  // namespace platform
