// The programs' content buffers: a text buffer whose lines, allocated once
// at start, end the program with FATAL 4 and "MAIN" when memory runs out.
#pragma once

#include "formats/text_buffer.h"

class LineBuffer : public TextBuffer {
 public:
  LineBuffer(int lines, int width);
};
