// Fatal errors, exit codes and the printer check.
#pragma once

enum ErrorCode {
  ERR_RECORD_ZERO = 0,
  ERR_TOO_MANY_WINDOWS = 1,
  ERR_RANGE = 2,
  ERR_WONT_FIT = 3,
  ERR_NO_MEMORY = 4,
  ERR_VIDEO_MODE = 5,
  ERR_NOT_SHOWN = 6,
  ERR_OPEN = 7,
  ERR_IO = 8,
};

enum ExitCode {
  EXIT_NORMAL = -99,
  EXIT_FATAL = 99,
  EXIT_TITLE_ESC = -88,
  EXIT_ENTRY_ESC = -77,
};

const char* error_message(int code);

// Blanks the screen, lists the error 23 times and ends with EXIT_FATAL.
[[noreturn]] void FATAL(int code, const char* context);

// The error listing of FATAL and of a program that could not be started:
// blanks the screen, hands the terminal back, writes the line (ended by a
// newline) `times` times to the standard output and ends with EXIT_FATAL.
[[noreturn]] void list_error(const char* line, int length, int times);

// Work that must happen before a FATAL listing ends the program, such as
// saving a sitting's answers. FATAL takes the hook off before it calls it,
// so a FATAL inside the hook lists its own error and ends. A program run
// starts with none (reset_windows).
using FatalHook = void (*)();
void set_fatal_hook(FatalHook hook);

// Ends the program with the exit code, restoring the terminal.
[[noreturn]] void EXIT_PROGRAM(int code);

// The last status byte PRINTER_READY read.
extern int printer_status;

// 0 when the printer can print; otherwise tells why in window 9, calls the
// program's PRINTER_WAIT and returns -1.
int PRINTER_READY();

// Tells in window 9, as PRINTER_READY does, that the printer is busy, and
// calls PRINTER_WAIT: for a spooler that did not take the job in time.
void PRINTER_BUSY_WAIT();

// Each program supplies its PRINTER_WAIT; by default it returns at once.
using PrinterWait = void (*)();
void set_printer_wait(PrinterWait wait);
