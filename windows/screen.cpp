/*
 * Writes characters and attributes straight into the platform's cell buffer and passes cursor and
 * video mode calls on to the platform. A cell is two bytes, character then attribute. SCREEN_PUTS
 * and SCREEN_PUTCHAR check the position before they write, while screen_cell only computes an
 * address, so its callers must bring valid coordinates.
 */
#include "windows/screen.h"

#include <cstring>

#include "platform/picture.h"
#include "platform/platform.h"
#include "windows/fatal.h"

int scroll_top, scroll_left, scroll_bottom, scroll_right;

// Row 2, column 5 lies 2 * 160 + 5 * 2 = 330 bytes from the base.
uint8_t* screen_cell(int row, int col) {
  return platform::screen_base() + row * 160 + col * 2;
}

void SCREEN_PUTS(int row, int col, const char* text, int attribute) {
  // The cells are consecutive, so text past column 79 goes on at the next
  // row; nothing may be written past the last cell.
  int offset = row * platform::kCols + col;
  for (const char* p = text; *p != '\0'; ++p, ++offset) {
    // Skipping instead of stopping lets text that starts before cell 0 still show its later part.
    if (offset < 0 || offset >= platform::kRows * platform::kCols) {
      continue;
    }
    uint8_t* cell = platform::screen_base() + offset * 2;
    cell[0] = static_cast<uint8_t>(*p);
    cell[1] = static_cast<uint8_t>(attribute);
  }
}

// Drops a column past the edge instead of carrying it to the next row, which also clips the
// rectangles of CLEAR_AREA.
void SCREEN_PUTCHAR(int row, int col, int character, int attribute) {
  if (row < 0 || row >= platform::kRows || col < 0 || col >= platform::kCols) {
    return;
  }
  uint8_t* cell = screen_cell(row, col);
  cell[0] = static_cast<uint8_t>(character);
  cell[1] = static_cast<uint8_t>(attribute);
}

void CLEAR_AREA(int top, int left, int bottom, int right, int attribute) {
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      SCREEN_PUTCHAR(row, col, ' ', attribute);
    }
  }
}

void CLEAR_SCREEN() {
  CLEAR_AREA(0, 0, platform::kRows - 1, platform::kCols - 1, 7);
}

void SCROLL_LINE(int direction) {
  int width = (scroll_right - scroll_left + 1) * 2;
  // An empty region or one reaching off the screen is left alone, because the moves below use the
  // unchecked screen_cell.
  if (width <= 0 || scroll_bottom < scroll_top || scroll_top < 0 ||
      scroll_bottom >= platform::kRows || scroll_left < 0 ||
      scroll_right >= platform::kCols) {
    return;
  }
  if (direction == 6) {
    // Works from the top down so that each row is copied before it is overwritten; the other
    // direction starts at the bottom for the same reason.
    for (int row = scroll_top; row < scroll_bottom; ++row) {
      std::memmove(screen_cell(row, scroll_left),
                   screen_cell(row + 1, scroll_left), width);
    }
    CLEAR_AREA(scroll_bottom, scroll_left, scroll_bottom, scroll_right, 0);
  } else {
    for (int row = scroll_bottom; row > scroll_top; --row) {
      std::memmove(screen_cell(row, scroll_left),
                   screen_cell(row - 1, scroll_left), width);
    }
    CLEAR_AREA(scroll_top, scroll_left, scroll_top, scroll_right, 0);
  }
}

void SET_CURSOR(int row, int col) {
  platform::backend().set_cursor(row, col);
}

void SET_CURSOR_SHAPE(int start_line, int end_line) {
  platform::backend().set_cursor_shape(start_line, end_line);
}

int GET_VIDEO_MODE() {
  return platform::backend().video_mode();
}

void SET_VIDEO_MODE(int mode) {
  // A terminal has one text mode, which the check that follows tests; mode 4
  // is the picture mode of the logo.
  platform::set_video_mode(mode);
}

void START_SCREEN() {
  SET_CURSOR_SHAPE(0, 0);
  int mode = GET_VIDEO_MODE();
  // Modes 2, 3 and 7 are the 80-column text modes of the PC.
  if (mode != 2 && mode != 3 && mode != 7) {
    FATAL(ERR_VIDEO_MODE, "MAIN");
  }
}
