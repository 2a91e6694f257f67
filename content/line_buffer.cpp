/*
 * Gives TextBuffer a handler for lack of memory that ends the program instead of returning.
 */
#include "content/line_buffer.h"

#include "windows/fatal.h"

namespace {

[[noreturn]] void no_memory() {
  FATAL(ERR_NO_MEMORY, "MAIN");
}

}  // namespace

LineBuffer::LineBuffer(int lines, int width)
    : TextBuffer(lines, width, no_memory) {}
