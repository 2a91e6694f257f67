/*
 * Turns a help file into buffer lines and writes pages of them into a window. HELP_FILE has to
 * fill the buffer first; SHOW_HELP_PAGE then opens the window, draws through show_page and
 * write_help_page, and keeps control in a key loop until Space. Keys are read through the frame
 * window, not the help window.
 */
#include "content/help_file.h"

#include <string>

#include "content/load_or_fatal.h"
#include "windows/fatal.h"
#include "windows/keys.h"
#include "windows/terms.h"
#include "windows/window_keys.h"
#include "windows/window_table.h"
#include "windows/window_text.h"

namespace {

constexpr const char* kContext = "HELP_FILE";
constexpr int kHelpWindow = win::kHelp;
constexpr int kHelpAttribute = attr::kNormal;

bool is_space_bar(int key) {
  return keys::character(key) == keys::kSpace;
}

bool is_f9(int key) {
  return keys::character(key) == 0 && keys::scan_code(key) == keys::kF9;
}

void show_page(const HelpBuffer& buffer, int page) {
  CLEAR_WINDOW(kHelpWindow);
  write_help_page(buffer, page, kHelpWindow);
}

}  // namespace

void HELP_FILE(HelpBuffer& buffer, const char* file_name) {
  buffer.fill_from(load_or_fatal(file_name, kContext));
}

void write_help_page(const HelpBuffer& buffer, int page, int window) {
  // Lines outside the buffer are not there to show; the page is cut to it.
  int first = help_page_first(buffer, page);
  int last = help_page_last(buffer, page);
  if (first < 1) {
    first = 1;
  }
  if (last > buffer.lines() - 1) {
    last = buffer.lines() - 1;
  }
  WINDOW_XY(window, 0, 0);
  for (int i = first; i <= last; ++i) {
    WINDOW_PUTS(window, buffer.line(i), kHelpAttribute);
  }
}

void SHOW_HELP_PAGE(const HelpBuffer& buffer,
                    int page,
                    const HelpViewer& viewer) {
  if (viewer.made_each_time) {
    MAKE_WINDOW(kHelpWindow, "", 3, 7, 23, 73, 1);
  }
  DISPLAY_WINDOW(kHelpWindow, viewer.frame_style);
  show_page(buffer, page);
  for (;;) {
    int key = WINDOW_GETCHE(win::kFrame);
    if (is_space_bar(key)) {
      // A window made for this page only goes with its buffer.
      CLOSE_WINDOW(kHelpWindow, viewer.made_each_time ? 1 : 0);
      return;
    }
    if (viewer.f9_shows_page1 && is_f9(key)) {
      show_page(buffer, 1);
      // Every key but Space is dropped here, F9 too. This Space only ends the look at page 1;
      // another one closes the window.
      while (!is_space_bar(WINDOW_GETCHE(win::kFrame))) {
      }
      show_page(buffer, page);
    }
  }
}
