// Reading keys in windows.
#pragma once

#include <cstddef>

// Mode 0 waits for a key and returns its code; mode 1 tells whether one is
// waiting, without taking it.
int GET_KEY(int mode);
int WINDOW_GETCHE(int number);
int WINDOW_GETCHX(int number);
// Reads a line until Enter into buffer (size bytes, NUL included); extended
// keys are ignored and typing stops being stored when the buffer is full.
// Esc ends the program with EXIT_ENTRY_ESC.
int WINDOW_GETS(int number, char* buffer, size_t size);
