// The table of eleven numbered windows: making, showing, framing, titling,
// clearing and closing them, with the screen under each saved and restored.
#pragma once

#include <cstdint>

constexpr int kWindowCount = 11;

enum FrameStyle {
  FRAME_SINGLE = 1,
  FRAME_DOUBLE = 2,
  FRAME_REVERSE = 3,
  FRAME_DOUBLE_SIDES = 4,
};

// One slot of the window table.
struct WINDOW {
  int16_t top_row, bottom_row, left_col, right_col;
  int16_t cur_row, cur_col;  // relative to the first inner cell
  uint8_t* save_buf;         // owned by the slot
  const char* title;         // borrowed: titles are constants
  int16_t framed;
  int16_t shown;
};

extern WINDOW windows[kWindowCount];

void MAKE_WINDOW(int number,
                 const char* title,
                 int top_row,
                 int left_col,
                 int bottom_row,
                 int right_col,
                 int framed);
void DISPLAY_WINDOW(int number, int style);
void CLOSE_WINDOW(int number, int release);
void CLEAR_WINDOW(int number);
void DRAW_BORDER(int number, int style);
void DRAW_TITLE(int number);
void SAVE_UNDER(int number);
void RESTORE_UNDER(int number);

// Save buffers now allocated, so tests can see that nothing leaks.
int live_save_buffers();
// Empties every slot (start of a program run).
void reset_windows();
