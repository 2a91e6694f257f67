// The screen: absolute-position output, blanking, scrolling, the cursor and
// the video mode.
#pragma once

#include <cstdint>

// Scroll region that SCROLL_LINE moves (screen rows and columns, inclusive).
extern int scroll_top, scroll_left, scroll_bottom, scroll_right;

uint8_t* screen_cell(int row, int col);

void SCREEN_PUTS(int row, int col, const char* text, int attribute);
void SCREEN_PUTCHAR(int row, int col, int character, int attribute);
void CLEAR_SCREEN();
void CLEAR_AREA(int top, int left, int bottom, int right, int attribute);
// Direction 6 moves the region up, anything else down; the new line gets
// attribute 0.
void SCROLL_LINE(int direction);
void SET_CURSOR(int row, int col);
void SET_CURSOR_SHAPE(int start_line, int end_line);
int GET_VIDEO_MODE();
void SET_VIDEO_MODE(int mode);

// The start-up check every program runs: thin cursor, text mode or FATAL 5.
void START_SCREEN();
