/*
 * Turns a failed read into the end of the program, so load_or_fatal hands back text only after a
 * read that succeeded.
 */
#include "content/load_or_fatal.h"

#include "windows/fatal.h"

void fatal_on_read(FileRead read, const char* context) {
  switch (read) {
    case FileRead::kCannotOpen:
      FATAL(ERR_OPEN, context);
    case FileRead::kReadError:
      FATAL(ERR_IO, context);
    case FileRead::kOk:
      break;
  }
}

std::string load_or_fatal(const char* name, const char* context) {
  // A blank name ends here, before any file is tried.
  if (is_blank_name(name)) {
    FATAL(ERR_OPEN, context);
  }
  std::string text;
  fatal_on_read(load_text_file(name, text), context);
  return text;
}
