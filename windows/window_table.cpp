/*
 * Keeps the numbered windows and the screen contents each one covers. MAKE_WINDOW checks the
 * rectangle and allocates the buffer, DISPLAY_WINDOW saves the cells underneath and draws frame
 * and title, and CLOSE_WINDOW puts the cells back. A buffer holds the screen as it was at display,
 * so overlapping windows must be closed in the reverse order of showing. Apart from MAKE_WINDOW,
 * the functions index the table directly and need a number from 0 to 10.
 */
#include "windows/window_table.h"

#include <cstring>
#include <new>

#include "windows/fatal.h"
#include "windows/screen.h"
#include "windows/terms.h"

WINDOW windows[kWindowCount];

namespace {

int buffers_alive = 0;

// Frame characters in code page 437 and the attribute, by style.
struct FrameChars {
  uint8_t vertical, horizontal, top_left, top_right, bottom_left, bottom_right,
      attribute;
};

// Ordered by FrameStyle, which starts at 1: FRAME_DOUBLE (2) is entry 1.
constexpr FrameChars kFrames[] = {
    {179, 196, 218, 191, 192, 217, 7},    // FRAME_SINGLE
    {186, 205, 201, 187, 200, 188, 7},    // FRAME_DOUBLE
    {179, 196, 218, 191, 192, 217, 112},  // FRAME_REVERSE
    {186, 196, 214, 183, 211, 189, 7},    // FRAME_DOUBLE_SIDES
};

// True when the slot may be drawn: made, with a buffer and a sane rectangle.
bool drawable(const WINDOW& w) {
  return w.save_buf != nullptr && w.top_row <= w.bottom_row &&
         w.left_col <= w.right_col;
}

// Nulling the pointer makes a second release do nothing, so the count stays right, and it stops
// drawable from accepting the slot until it is made again.
void free_buffer(WINDOW& w) {
  if (w.save_buf != nullptr) {
    delete[] w.save_buf;
    w.save_buf = nullptr;
    --buffers_alive;
  }
}

}  // namespace

void MAKE_WINDOW(int number,
                 const char* title,
                 int top_row,
                 int left_col,
                 int bottom_row,
                 int right_col,
                 int framed) {
  if (number > 10 || number < 0) {
    FATAL(ERR_TOO_MANY_WINDOWS, "MAKE_WINDOW");
  }
  if (top_row > 24 || top_row < 0 || left_col > 78 || left_col < 0) {
    FATAL(ERR_RANGE, "MAKE_WINDOW");
  }
  if (bottom_row > 24 || right_col > 79) {
    FATAL(ERR_WONT_FIT, "MAKE_WINDOW");
  }
  // Top and left are known to be at least 0 here, so negative bottom or right values end here too,
  // and the size below is always positive.
  if (bottom_row < top_row || right_col < left_col) {
    FATAL(ERR_RANGE, "MAKE_WINDOW");
  }
  // Two bytes a cell: rows 5 to 9 and columns 10 to 29 need 5 * 2 * 20 = 200 bytes.
  size_t size = static_cast<size_t>(bottom_row - top_row + 1) * 2 *
                static_cast<size_t>(right_col - left_col + 1);
  // The nothrow form returns null on failure, so that running out of memory ends in the FATAL
  // listing and not in an exception.
  uint8_t* buffer = new (std::nothrow) uint8_t[size];
  if (buffer == nullptr) {
    FATAL(ERR_NO_MEMORY, "MAKE_WINDOW");
  }
  WINDOW& w = windows[number];
  // A slot made again without a release would lose its buffer for good.
  free_buffer(w);
  ++buffers_alive;
  w.top_row = static_cast<int16_t>(top_row);
  w.bottom_row = static_cast<int16_t>(bottom_row);
  w.left_col = static_cast<int16_t>(left_col);
  w.right_col = static_cast<int16_t>(right_col);
  w.save_buf = buffer;
  w.title = title;
  w.framed = static_cast<int16_t>(framed);
  // The next DISPLAY_WINDOW saves the screen as it then is, so close a shown window before making
  // its slot again, or its old background is lost.
  w.shown = 0;
  w.cur_row = 0;
  w.cur_col = 0;
}

void DISPLAY_WINDOW(int number, int style) {
  WINDOW& w = windows[number];
  if (!drawable(w)) {
    return;
  }
  // Saves only when the window is not yet shown; a second save would replace the background with
  // the window's own picture. Displaying it again just redraws frame and title.
  if (w.shown == 0) {
    SAVE_UNDER(number);
    w.shown = 1;
  }
  if (w.framed != 0) {
    DRAW_BORDER(number, style);
  }
  DRAW_TITLE(number);
  SET_CURSOR(w.top_row + w.cur_row + 1, w.left_col + w.cur_col + 1);
}

// The cells are restored before the buffer is freed. With a release other than 1 the buffer stays,
// and the window can be displayed again without MAKE_WINDOW.
void CLOSE_WINDOW(int number, int release) {
  WINDOW& w = windows[number];
  w.cur_row = 0;
  w.cur_col = 0;
  if (w.shown == 1) {
    RESTORE_UNDER(number);
  }
  if (release == 1) {
    free_buffer(w);
    w.shown = 0;
  }
}

void CLEAR_WINDOW(int number) {
  WINDOW& w = windows[number];
  // A difference of 2 leaves one inner row or column; a smaller window has nothing to blank and
  // only its cursor is reset.
  if (w.bottom_row - w.top_row >= 2 && w.right_col - w.left_col >= 2) {
    CLEAR_AREA(w.top_row + 1, w.left_col + 1, w.bottom_row - 1, w.right_col - 1,
               7);
  }
  w.cur_row = 0;
  w.cur_col = 0;
}

void DRAW_BORDER(int number, int style) {
  if (style < 1 || style > 4) {
    return;  // no frame characters are defined for other styles
  }
  const FrameChars& f = kFrames[style - 1];
  const WINDOW& w = windows[number];
  for (int row = w.top_row + 1; row <= w.bottom_row - 1; ++row) {
    SCREEN_PUTCHAR(row, w.left_col, f.vertical, f.attribute);
    SCREEN_PUTCHAR(row, w.right_col, f.vertical, f.attribute);
  }
  for (int col = w.left_col + 1; col <= w.right_col - 1; ++col) {
    SCREEN_PUTCHAR(w.top_row, col, f.horizontal, f.attribute);
    SCREEN_PUTCHAR(w.bottom_row, col, f.horizontal, f.attribute);
  }
  SCREEN_PUTCHAR(w.top_row, w.left_col, f.top_left, f.attribute);
  SCREEN_PUTCHAR(w.top_row, w.right_col, f.top_right, f.attribute);
  SCREEN_PUTCHAR(w.bottom_row, w.left_col, f.bottom_left, f.attribute);
  SCREEN_PUTCHAR(w.bottom_row, w.right_col, f.bottom_right, f.attribute);
}

void DRAW_TITLE(int number) {
  const WINDOW& w = windows[number];
  if (w.title == nullptr) {
    return;
  }
  // Centres the title: columns 10 to 30 and 8 characters give (20 - 8) / 2 = 6, so it starts at
  // column 16. A title of 21 characters gives -1 / 2 = 0 and just fits; 22 gives -1 and is left
  // out.
  int offset =
      (w.right_col - w.left_col - static_cast<int>(std::strlen(w.title))) / 2;
  if (offset >= 0) {
    SCREEN_PUTS(w.top_row, w.left_col + offset, w.title, attr::kNormal);
  }
}

// Goes column by column, character before attribute, and RESTORE_UNDER must read in exactly this
// order. Each character is blanked once saved, while its attribute stays on the screen.
void SAVE_UNDER(int number) {
  WINDOW& w = windows[number];
  uint8_t* out = w.save_buf;
  for (int col = w.left_col; col <= w.right_col; ++col) {
    for (int row = w.top_row; row <= w.bottom_row; ++row) {
      uint8_t* cell = screen_cell(row, col);
      *out++ = cell[0];
      *out++ = cell[1];
      cell[0] = ' ';
    }
  }
}

void RESTORE_UNDER(int number) {
  WINDOW& w = windows[number];
  const uint8_t* in = w.save_buf;
  if (in != nullptr) {
    for (int col = w.left_col; col <= w.right_col; ++col) {
      for (int row = w.top_row; row <= w.bottom_row; ++row) {
        uint8_t* cell = screen_cell(row, col);
        cell[0] = *in++;
        cell[1] = *in++;
      }
    }
  }
  w.shown = 0;
}

int live_save_buffers() {
  return buffers_alive;
}

void reset_windows() {
  for (WINDOW& w : windows) {
    // Must come before the slot is overwritten, which would drop the only pointer to the buffer.
    // The screen itself is not restored.
    free_buffer(w);
    w = WINDOW{};
  }
  // A hook of an earlier run in the same process must not act for this one.
  set_fatal_hook(nullptr);
}
