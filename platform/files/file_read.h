// Reading the start of a file that cannot hold the reader up: only a regular
// file is read, and no more of it than the reader asks for.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

enum class ReadResult {
  kRead,
  kCannotOpen,  // no such file, no access to it, or a link refused
  kReadFailed,  // no regular file (a folder, a device, a pipe), or a read
                // error
};

// Reads at most max_bytes of the file at path into bytes (replacing what
// they held). A symbolic link is followed where the rule of link_rule.h
// allows it; a refused one is kCannotOpen. The open does not wait, so a pipe
// in the file's place, which may never end or never answer, is refused
// instead of blocking the program.
ReadResult read_file_start(const std::string& path,
                           size_t max_bytes,
                           std::string& bytes);

}  // namespace platform
