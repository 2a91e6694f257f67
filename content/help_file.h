// Help files: a page table on line 1 and pages of text, shown one at a time
// in window 4 until the Space bar.
#pragma once

#include "content/line_buffer.h"

constexpr int kHelpWidth = 75;
constexpr int kHelpLines = 50;      // lines 1 to 49 are read
constexpr int kMenuHelpLines = 75;  // the menu reads lines 1 to 74

// HelpBuffer of the program's size (kHelpLines or kMenuHelpLines).
class HelpBuffer : public LineBuffer {
 public:
  explicit HelpBuffer(int lines = kHelpLines) : LineBuffer(lines, kHelpWidth) {}
};

// Loads the file: FATAL 7 or 8 with "HELP_FILE".
void HELP_FILE(HelpBuffer& buffer, const char* file_name);

// How each program's viewer differs.
struct HelpViewer {
  int frame_style;      // style window 4 is shown in
  bool f9_shows_page1;  // zeb_rt and zeb_rs
  bool made_each_time;  // the menu makes window 4 itself and releases it
};

constexpr HelpViewer kTestHelpViewer{3, false, false};     // zeb_r, zeb_rx
constexpr HelpViewer kTutorialHelpViewer{3, true, false};  // zeb_rt
constexpr HelpViewer kScoreHelpViewer{1, true, false};     // zeb_rs
constexpr HelpViewer kMenuHelpViewer{1, false, true};      // menu

// Shows the page in window 4 and returns after the Space bar.
void SHOW_HELP_PAGE(const HelpBuffer& buffer,
                    int page,
                    const HelpViewer& viewer);

// First and last file line of a page, from the page table (0 when unset).
int help_page_first(const HelpBuffer& buffer, int page);
int help_page_last(const HelpBuffer& buffer, int page);
// Writes a page's lines into a window from its row 0 in attribute 7.
void write_help_page(const HelpBuffer& buffer, int page, int window);
