// A folder held open by its descriptor, and the few careful changes the
// preparation makes in it. Every name is looked up relative to the open
// folder, so a link that appears in the path later cannot send a write
// elsewhere; a symbolic link is never written through.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace launcher {

class Folder {
 public:
  Folder() = default;
  ~Folder();
  Folder(Folder&& other) noexcept;
  Folder& operator=(Folder&& other) noexcept;
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  bool is_open() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // The path the user would know the folder by, for messages.
  const std::string& path() const { return path_; }
  // The path of a name in this folder, for messages.
  std::string path_of(const std::string& name) const;
  // A second handle on the same folder.
  Folder duplicate() const;

 private:
  friend class FolderOpener;
  int fd_ = -1;
  std::string path_;
};

// How a folder should be opened.
enum class Make {
  kNo,           // it must be there
  kItself,       // made when missing; its parent must be there
  kWithParents,  // made with every missing folder above it (mode 0700)
};

// Why an open failed: a short text for the one-line message, empty when
// the open succeeded.
class FolderOpener {
 public:
  // A folder by its path. A symbolic link in its last step is followed only
  // where the link belongs to this user or to the owner of its target (the
  // rule the kernel applies in shared folders).
  static Folder open(const std::string& path, Make make, std::string& why);
  // A folder inside another, by the same rule.
  static Folder open_in(const Folder& parent,
                        const std::string& name,
                        Make make,
                        std::string& why);
};

// The names in a folder (no hidden ones), sorted.
std::vector<std::string> folder_names(const Folder& folder);

enum class EntryKind { kNone, kFile, kFolder, kOther };
// What a name holds, a symbolic link not followed (kOther).
EntryKind entry_kind(const Folder& folder, const std::string& name);

// The bytes of a regular file (a link to one is followed in the content
// root, which belongs to the package); false when it cannot be read.
bool read_file(const Folder& folder,
               const std::string& name,
               std::string& bytes,
               std::string& why);

// True when the name holds a regular file, not a link, with exactly bytes.
bool holds_bytes(const Folder& folder,
                 const std::string& name,
                 const std::string& bytes);

// Puts bytes under name: written to a new file that is renamed over the
// name, so a link or any other entry there is replaced, never followed.
// Where the folder takes no new file, a regular file with one name is
// rewritten in place instead. False with the reason when neither works.
bool replace_file(const Folder& folder,
                  const std::string& name,
                  const std::string& bytes,
                  std::string& why);

// Puts bytes under name only when nothing at all has that name; what is
// there is never touched. True when the name is taken afterwards.
bool create_file_once(const Folder& folder,
                      const std::string& name,
                      const std::string& bytes,
                      std::string& why);

// True when this user may write the file the name leads to.
bool may_write(const Folder& folder, const std::string& name, std::string& why);

// Removes the temporary files a preparation that was cut off left behind.
void remove_leftovers(const Folder& folder);

}  // namespace launcher
