// Reading the system's DOS text files: whole files in, CR LF taken as one
// line end, and a line reader of fixed capacity.
#pragma once

#include <cstddef>
#include <string>

enum class FileRead { kOk, kCannotOpen, kReadError };

// No loader uses more than the first few thousand characters of its file
// (the largest buffer holds 299 lines of 74), so no more than this is read:
// a huge or sparse file cannot exhaust memory.
constexpr size_t kMaxFileBytes = 1 << 20;

// Reads the file, up to kMaxFileBytes of it, each CR LF becoming one
// newline. Only a regular file (or a link to one) is read: a folder, a
// device or a pipe, which may never end or never answer, is a read error.
FileRead load_text_file(const char* name, std::string& text);

// Loads the file or ends the program: FATAL 7 when it cannot be opened
// (a blank name included), 8 when it cannot be read, with the context.
std::string load_or_fatal(const char* name, const char* context);

// FATAL 7 for a file that cannot be opened, 8 for one that cannot be read,
// with the context; nothing for a file that was read.
void fatal_on_read(FileRead read, const char* context);

// Takes the next line as a line reader of `capacity` bytes does: at most
// capacity - 1 characters, up to and including the newline. False at the end
// of the text.
bool read_line(const std::string& text,
               size_t& pos,
               size_t capacity,
               std::string& line);
