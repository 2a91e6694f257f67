// Help files in the programs: loaded into a help buffer and shown a page at
// a time in window 4 until the Space bar.
#pragma once

#include "content/line_buffer.h"
#include "formats/content_limits.h"
#include "formats/help_file.h"

// HelpBuffer of the program's size (kHelpLines or kMenuHelpLines).
class HelpBuffer : public LineBuffer {
 public:
  explicit HelpBuffer(int lines = kHelpLines) : LineBuffer(lines, kHelpWidth) {}
};

// Loads the file: FATAL 7 or 8 with "HELP_FILE".
void HELP_FILE(HelpBuffer& buffer, const char* file_name);

// How a program's viewer behaves; each program passes its own.
struct HelpViewer {
  int frame_style;      // style window 4 is shown in
  bool f9_shows_page1;  // F9 shows page 1 until Space, then the page again
  bool made_each_time;  // window 4 is made for the page and released after
};

// Shows the page in window 4 and returns after the Space bar.
void SHOW_HELP_PAGE(const HelpBuffer& buffer,
                    int page,
                    const HelpViewer& viewer);

// Writes a page's lines into a window from its row 0 in attribute 7.
void write_help_page(const HelpBuffer& buffer, int page, int window);
