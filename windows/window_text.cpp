/*
 * Writes text at a window's cursor and clips it inside the frame. WINDOW_PUTS sends each byte
 * through WINDOW_PUTCHAR, which turns a mark into mark_state and hands other characters to
 * put_at_cursor; WINDOW_PUTS_PLAIN goes there directly. The mark state outlasts the call and is
 * shared by the windows, so an open mark also colours later text elsewhere, plain text included.
 */
#include "windows/window_text.h"

#include "windows/fatal.h"
#include "windows/screen.h"
#include "windows/window_table.h"

int mark_state = 0;

namespace {

// Writes one character at the cursor, clipped at the frame; a newline moves
// to the next row.
void put_at_cursor(int number, int character, int attribute) {
  if (mark_state == 1) {
    attribute = 112;
  } else if (mark_state == 2) {
    attribute = 14;
  }
  WINDOW& w = windows[number];
  int row = w.top_row + w.cur_row + 1;
  int col = w.left_col + w.cur_col + 1;
  // Clipping comes before the newline test, so at the right frame a newline is dropped too;
  // callers set the next row with WINDOW_XY.
  if (col >= w.right_col || row >= w.bottom_row) {
    return;
  }
  if (character == '\n') {
    ++w.cur_row;
    w.cur_col = 0;
  } else {
    ++w.cur_col;
    SCREEN_PUTCHAR(row, col, character, attribute);
  }
  WINDOW_XY(number, w.cur_row, w.cur_col);
}

}  // namespace

int WINDOW_PUTCHAR(int number, int character, int attribute) {
  if (windows[number].shown == 0) {
    FATAL(ERR_NOT_SHOWN, "WINDOW_PUTCHAR");
  }
  // Marks take up no cell, so marked text is narrower on the screen than its length.
  switch (character) {
    case '{':
      mark_state = 1;
      return 1;
    case '}':
      mark_state = 0;
      return 1;
    case '@':
      mark_state = 2;
      return 1;
    default:
      put_at_cursor(number, character, attribute);
      return 1;
  }
}

void WINDOW_PUTS(int number, const char* text, int attribute) {
  if (windows[number].shown == 0) {
    FATAL(ERR_NOT_SHOWN, "WINDOW_PUTS");
  }
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
       *p != '\0'; ++p) {
    WINDOW_PUTCHAR(number, *p, attribute);
  }
}

void WINDOW_PUTS_PLAIN(int number, const char* text, int attribute) {
  if (windows[number].shown == 0) {
    FATAL(ERR_NOT_SHOWN, "WINDOW_PUTS");
  }
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
       *p != '\0'; ++p) {
    put_at_cursor(number, *p, attribute);
  }
}

int WINDOW_XY(int number, int row, int col) {
  WINDOW& w = windows[number];
  // The window needs at least one inner row and column, so bottom_row must be top_row + 2 or more.
  // Positions beyond the frame are accepted here and clipped when written.
  if (row < 0 || w.top_row >= w.bottom_row - 1) {
    FATAL(ERR_RANGE, "WINDOW_XY");
  }
  if (col < 0 || w.left_col >= w.right_col - 1) {
    FATAL(ERR_RANGE, "WINDOW_XY");
  }
  w.cur_row = static_cast<int16_t>(row);
  w.cur_col = static_cast<int16_t>(col);
  SET_CURSOR(w.top_row + row + 1, w.left_col + col + 1);
  return 1;
}

void CLEAR_LINE(int number) {
  WINDOW& w = windows[number];
  int row = w.cur_row;
  int col = w.cur_col;
  WINDOW_XY(number, row, col);
  // From cur_col 3 with left_col 10 and right_col 20 this blanks columns 14 to 19. The row test is
  // needed for the loop to end: on a clipped row put_at_cursor never advances the cursor.
  while (w.left_col + w.cur_col + 1 < w.right_col &&
         w.top_row + w.cur_row + 1 < w.bottom_row) {
    WINDOW_PUTCHAR(number, ' ', 7);
  }
  WINDOW_XY(number, row, col);
}

// Unlike CLEAR_LINE, leaves the cursor at the right frame, so position it again before writing
// more.
void FILL_LINE(int number, int attribute) {
  WINDOW& w = windows[number];
  while (w.left_col + w.cur_col + 1 < w.right_col &&
         w.top_row + w.cur_row + 1 < w.bottom_row) {
    WINDOW_PUTCHAR(number, ' ', attribute);
  }
}

int CHAR_POS(const char* text, int character) {
  for (int i = 0; text[i] != '\0'; ++i) {
    // Compared as unsigned, so that byte 196 matches 196 and not -60 where char is signed.
    if (static_cast<unsigned char>(text[i]) == character) {
      return i + 1;
    }
  }
  return 0;
}
