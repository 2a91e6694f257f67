// Following symbolic links only where they cannot steer this program into
// somebody else's file. A link is followed when this process's user owns
// it, or when its owner also owns what it leads to: the rule the kernel
// applies in shared folders (protected_symlinks). So a student's link to a
// file of root's or a teacher's is refused when root or the teacher runs a
// program in the student's folder, and the file is neither read nor
// written; the student's own links, and links the package's owner made to
// the package's files, work as before.
#pragma once

#include <string>

namespace platform {

// The path with every symbolic link on the way (the name itself, a folder
// on the way, and those in the links' own targets) replaced by where it
// leads, each link checked by the rule above; the result holds no link
// (when nothing changes meanwhile). A dangling link is followed only when
// it is this user's own. False when a link is refused or there are more
// than 40 of them (a loop). "" is the current folder.
bool follow_links(const std::string& path, std::string& resolved);

}  // namespace platform
