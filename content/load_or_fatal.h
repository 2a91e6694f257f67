// The programs' loaders end on a file they cannot read: FATAL 7 when it
// cannot be opened, 8 when it cannot be read, with the loader's context.
#pragma once

#include <string>

#include "formats/text_file.h"

// Loads the file or ends the program: FATAL 7 when it cannot be opened
// (a blank name included), 8 when it cannot be read, with the context.
std::string load_or_fatal(const char* name, const char* context);

// FATAL 7 for a file that cannot be opened, 8 for one that cannot be read,
// with the context; nothing for a file that was read.
void fatal_on_read(FileRead read, const char* context);
