// Reading the system's DOS text files: whole files in, CR LF taken as one
// line end, and a line reader of fixed capacity. Failures are told, never
// ended on: the programs' loaders turn them into their errors.
#pragma once

#include <cstddef>
#include <string>

#include "formats/content_limits.h"

enum class FileRead { kOk, kCannotOpen, kReadError };

// The words of the programs' error listing for a file that was not read:
// those of error 7 for kCannotOpen, of error 8 for kReadError; empty for
// kOk.
const char* file_read_message(FileRead read);

// Whether the name is blank: the name tables' stand-in for "no file".
bool is_blank_name(const char* name);

// Reads the file, up to kMaxFileBytes of it, each CR LF becoming one
// newline. Only a regular file (or a link to one) is read: a folder, a
// device or a pipe, which may never end or never answer, is a read error.
FileRead load_text_file(const char* name, std::string& text);

// Takes the next line as a line reader of `capacity` bytes does: at most
// capacity - 1 characters, up to and including the newline. False at the end
// of the text.
bool read_line(const std::string& text,
               size_t& pos,
               size_t capacity,
               std::string& line);
