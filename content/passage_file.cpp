/*
 * Loads a passage and shows it in two ways: a six-row strip that scrolls by one line, and a full
 * view that turns by pages. FOLLOW_PASSAGE joins the loading to the strip. The strip's place is in
 * passage_strip, which SHOW_PASSAGE_TOP sets and SCROLL_PASSAGE moves, so the top has to be shown
 * before scrolling. The full view keeps its place in local variables and leaves the strip's alone.
 */
#include "content/passage_file.h"

#include <cstdio>
#include <string>

#include "content/load_or_fatal.h"
#include "windows/fatal.h"
#include "windows/keys.h"
#include "windows/screen.h"
#include "windows/terms.h"
#include "windows/window_keys.h"
#include "windows/window_table.h"
#include "windows/window_text.h"

PassageStrip passage_strip;

namespace {

constexpr const char* kContext = "PAR_FILE";
constexpr int kStripWindow = win::kStrip;
constexpr int kFullWindow = win::kHelp;
constexpr int kStripRows = 6;
constexpr int kPageLines = 19;
constexpr int kTextAttribute = attr::kCyan;

void write_lines(const PassageBuffer& buffer, int window, int first, int last) {
  for (int i = first; i <= last; ++i) {
    WINDOW_PUTS(window, buffer.line(i), kTextAttribute);
  }
}

void draw_page(const PassageBuffer& buffer, int first, int last) {
  CLEAR_WINDOW(kFullWindow);
  WINDOW_XY(kFullWindow, 0, 0);
  write_lines(buffer, kFullWindow, first, last);
  WINDOW_XY(kFullWindow, kPageLines, 0);
  WINDOW_PUTS(kFullWindow, " <Pg Up> :  <Pg Dn> :  <End> ", attr::kLabel);
}

}  // namespace

void PAR_FILE(PassageBuffer& buffer, const char* file_name) {
  // The full view pages past N+1: the lines there are blank.
  fill_passage(buffer, load_or_fatal(file_name, kContext));
}

void SHOW_PASSAGE_TOP(const PassageBuffer& buffer) {
  passage_strip.count = passage_count(buffer);
  passage_strip.top = 2;
  passage_strip.bottom = 2 + kStripRows - 1;
  CLEAR_WINDOW(kStripWindow);
  WINDOW_XY(kStripWindow, 0, 0);
  int last = passage_strip.count < passage_strip.bottom ? passage_strip.count
                                                        : passage_strip.bottom;
  write_lines(buffer, kStripWindow, 2, last);
}

void SCROLL_PASSAGE(const PassageBuffer& buffer, int direction) {
  PassageStrip& s = passage_strip;
  // The bottom row can reach line count + 1, where the full view ends too: with a count of 10,
  // bottom goes from 7 to 11 and stops.
  if (direction > 0 && s.bottom <= s.count) {
    SCROLL_LINE(6);
    // The state moves before the write, so s.bottom already names the line that enters the free
    // row.
    ++s.top;
    ++s.bottom;
    WINDOW_XY(kStripWindow, kStripRows - 1, 0);
    WINDOW_PUTS(kStripWindow, buffer.line(s.bottom), kTextAttribute);
  } else if (direction < 0 && s.top > 1) {
    SCROLL_LINE(7);
    --s.top;
    --s.bottom;
    WINDOW_XY(kStripWindow, 0, 0);
    WINDOW_PUTS(kStripWindow, buffer.line(s.top), kTextAttribute);
  }
}

void SHOW_PASSAGE_FULL(const PassageBuffer& buffer) {
  int last = passage_count(buffer) + 1;
  int first = 1;
  int end = kPageLines;
  int page_end = end;
  bool at_end = false;
  DISPLAY_WINDOW(kFullWindow, FRAME_SINGLE);
  draw_page(buffer, first, end);
  for (;;) {
    int scan = keys::scan_code(WINDOW_GETCHE(win::kFrame));
    if (scan == keys::kPgUp) {
      // The next page; the last one ends at line N+1.
      if (!at_end) {
        first += kPageLines;
        end += kPageLines;
        if (end >= last) {
          // The uncut end is kept so that paging back lands on a full page. With last at 41 the
          // third page is 39 to 57, cut to 39 to 41; going back gives first 20 and end 57 - 19 =
          // 38.
          page_end = end;
          end = last;
          at_end = true;
        }
      }
    } else if (scan == keys::kPgDn) {
      // The page before, always a full one.
      first -= kPageLines;
      if (at_end) {
        end = page_end - kPageLines;
        at_end = false;
      } else if (first < 1) {
        // On the first page the step back took first below 1, so both ends return to 1 and 19.
        first = 1;
        end = kPageLines;
      } else {
        end -= kPageLines;
      }
    } else if (scan == keys::kEnd) {
      CLOSE_WINDOW(kFullWindow, 0);
      return;
    } else {
      continue;
    }
    draw_page(buffer, first, end);
  }
}

void SHOW_PASSAGE_KEYS(const PassageKeysPlace& place) {
  char text[64];
  // The codes 24 and 25 are the up and down arrows of the PC character set. A text longer than 63
  // characters is cut.
  std::snprintf(text, sizeof text, "%s %c%c%c %c%c%c%s", place.first, '<', 24,
                '>', '<', 25, '>', ", Full <Home>");
  SCREEN_PUTS(place.row, place.col, text, attr::kLabel);
}

void FOLLOW_PASSAGE(PassageBuffer& buffer, int number, PassageLoadRule rule) {
  // loaded starts at -1, so a first passage number of 0 or more counts as different.
  bool load = number != passage_strip.loaded;
  if (rule == PassageLoadRule::kWhenPositiveDifferent) {
    load = load && number > 0;
  }
  if (!load) {
    return;
  }
  PAR_FILE(buffer, passage_file_name(number));
  SHOW_PASSAGE_TOP(buffer);
  // Set only after the load, since PAR_FILE does not return from a failed one. The same number
  // then leaves the strip where it was scrolled to.
  passage_strip.loaded = number;
}
