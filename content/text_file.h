// Reading the system's DOS text files: whole files in, CR LF taken as one
// line end, and a line reader of fixed capacity.
#pragma once

#include <cstddef>
#include <string>

enum class FileRead { kOk, kCannotOpen, kReadError };

// Reads the whole file, each CR LF becoming one newline.
FileRead load_text_file(const char* name, std::string& text);

// Loads the file or ends the program: FATAL 7 when it cannot be opened
// (a blank name included), 8 when it cannot be read, with the context.
std::string load_or_fatal(const char* name, const char* context);

// Takes the next line as a line reader of `capacity` bytes does: at most
// capacity - 1 characters, up to and including the newline. False at the end
// of the text.
bool read_line(const std::string& text,
               size_t& pos,
               size_t capacity,
               std::string& line);
