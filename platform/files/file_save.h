// Saving a small file so that a crash, a kill or a power loss leaves either
// the old content or the new one, never a mix or an empty file.
#pragma once

#include <string>

namespace platform {

enum class SaveResult {
  kSaved,
  kCannotCreate,  // no new file could be made, nor the old one opened
  kWriteFailed,   // a write or the sync failed; the old content is kept
};

// Replaces the content of the file at path with bytes. A symbolic link is
// followed and its target written where the rule of link_rule.h allows it;
// a refused link is kCannotCreate and nothing is written. Where the folder
// allows it, the bytes go to a temporary file beside the target
// ("<name>.tmp-XXXXXX") that takes the old file's mode, owner and group (as far
// as this process may set them), is synced and renamed over the target, after
// which the folder is synced too. Where the old file has more than one link
// (a hard link) or another owner, or the folder takes no new file or refuses
// the rename, the target is rewritten in place, so that its owner, group and
// links stay: one write, then fsync.
// Leftover temporary files of the target's name pattern, from a save that was
// killed, are removed first.
SaveResult save_file(const std::string& path, const std::string& bytes);

// The temporary-file name pattern of a target file name: true for
// "<name>.tmp-" followed by six letters or digits.
bool is_save_leftover(const std::string& target_name,
                      const std::string& entry_name);

// Steps of the save that other careful writers of a new file take too.
// A new file's mode: 0666 under this process's umask.
void set_new_file_mode(int fd);
// Makes a folder's entries, a file renamed into it say, durable; "" is the
// current folder. True when synced, or when the file system cannot sync a
// folder (EINVAL): its entries are then as safe as it makes them.
bool sync_folder(const std::string& folder);

}  // namespace platform
