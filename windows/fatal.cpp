#include "windows/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "windows/screen.h"
#include "windows/window_table.h"
#include "windows/window_text.h"

int printer_status = 0;

namespace {

const char* const kMessages[] = {
    "RECORD ZERO NOT USED",
    "too many windows",
    "range error",
    "window won't fit",
    "can't allocate enough memory to run program",
    "video must be in 80 column text mode",
    "window not active",
    "can't open file",
    "I/O error",
};

PrinterWait printer_wait = nullptr;
FatalHook fatal_hook = nullptr;

}  // namespace

const char* error_message(int code) {
  if (code < 0 || code > ERR_IO) {
    return "";
  }
  return kMessages[code];
}

void set_fatal_hook(FatalHook hook) {
  fatal_hook = hook;
}

void FATAL(int code, const char* context) {
  if (FatalHook hook = fatal_hook) {
    fatal_hook = nullptr;
    hook();
  }
  CLEAR_SCREEN();
  platform::Backend& backend = platform::backend();
  backend.leave_screen();
  char line[160];
  int length = std::snprintf(line, sizeof line, "ERROR : %s %s\n",
                             error_message(code), context);
  if (length < 0) {
    length = 0;
  } else if (length >= static_cast<int>(sizeof line)) {
    length = sizeof line - 1;
  }
  for (int i = 0; i < 23; ++i) {
    backend.write_stdout(line, static_cast<size_t>(length));
  }
  backend.exit_program(EXIT_FATAL);
  std::abort();  // exit_program does not return
}

void EXIT_PROGRAM(int code) {
  platform::backend().exit_program(code);
  std::abort();
}

void set_printer_wait(PrinterWait wait) {
  printer_wait = wait;
}

int PRINTER_READY() {
  printer_status = platform::backend().printer_status();
  const char* message;
  if ((printer_status & 128) == 0) {
    message = "     PRINTER BUSY";
  } else if ((printer_status & 16) == 0) {
    message = " PRINTER NOT SELECTED";
  } else {
    return 0;
  }
  CLEAR_WINDOW(9);
  WINDOW_XY(9, 1, 2);
  WINDOW_PUTS(9, message, 4);
  WINDOW_XY(9, 2, 2);
  WINDOW_PUTS(9, "<Space Bar to Continue>", 4);
  if (printer_wait != nullptr) {
    printer_wait();
  }
  return -1;
}
