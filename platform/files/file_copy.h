// Copying a file into a folder so that the copy is wholly on disk before it
// takes a name of its own: it is written under a temporary name, which the
// caller then renames.
#pragma once

#include <string>

namespace platform {

enum class CopyResult {
  kCopied,
  kCannotOpen,  // the source cannot be opened, or the folder takes no file
  kCopyFailed,  // the source is no regular file, or a read, a write or the
                // sync failed; no temporary file is left
};

// Copies the regular file at source (through a symbolic link that the rule
// of link_rule.h allows; a refused one is kCannotOpen), byte for byte and
// with its access and modification times and its permission bits, to a new
// file in folder named ".copy." and six letters or digits, and syncs it;
// temp gets its path. Copies of that name left in the folder by a copy that
// was cut short are removed first. The source is opened without waiting, so
// a pipe in its place is refused instead of blocking the program. A file
// system that cannot set the times still gets the copy.
CopyResult copy_to_temporary(const std::string& source,
                             const std::string& folder,
                             std::string& temp);

// The temporary copy's name pattern: ".copy." and six letters or digits.
bool is_copy_leftover(const std::string& entry_name);

}  // namespace platform
