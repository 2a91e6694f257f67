// Text inside windows: the window cursor, clipping at the frame and the
// in-text colour marks.
#pragma once

// 0 normal, 1 reverse video (112), 2 highlight (14); one for the program.
extern int mark_state;

void WINDOW_PUTS(int number, const char* text, int attribute);
int WINDOW_PUTCHAR(int number, int character, int attribute);
// Writes text as it stands: "{", "}" and "@" are shown, not acted on. For
// text that comes from the student, such as the name.
void WINDOW_PUTS_PLAIN(int number, const char* text, int attribute);
int WINDOW_XY(int number, int row, int col);
void CLEAR_LINE(int number);
void FILL_LINE(int number, int attribute);
// 1-based position of the character in the text, 0 when absent.
int CHAR_POS(const char* text, int character);
