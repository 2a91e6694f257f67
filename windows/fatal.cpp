/*
 * Ends the program on errors and reports a printer that cannot print. FATAL formats one line and
 * passes it to list_error, which leaves through the platform backend; EXIT_PROGRAM takes the same
 * way out without a listing. Both printer functions draw through show_printer_message, which then
 * calls the installed wait, so the printer window must be on the screen before they are used.
 */
#include "windows/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "windows/screen.h"
#include "windows/terms.h"
#include "windows/window_table.h"
#include "windows/window_text.h"

int printer_status = 0;

namespace {

// Indexed by ErrorCode, so the order must follow the enum; error_message takes ERR_IO as the last
// valid index.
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
  char line[160];
  int length = std::snprintf(line, sizeof line, "ERROR : %s %s\n",
                             error_message(code), context);
  // snprintf returns the length the whole text needed, not what was stored: a result of 200 is cut
  // to the 159 characters in the buffer.
  if (length < 0) {
    length = 0;
  } else if (length >= static_cast<int>(sizeof line)) {
    length = sizeof line - 1;
  }
  list_error(line, length, 23);
}

void list_error(const char* line, int length, int times) {
  CLEAR_SCREEN();
  platform::Backend& backend = platform::backend();
  backend.leave_screen();
  for (int i = 0; i < times; ++i) {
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

namespace {

constexpr const char* kBusy = "     PRINTER BUSY";

void show_printer_message(const char* message) {
  CLEAR_WINDOW(win::kPrinter);
  WINDOW_XY(win::kPrinter, 1, 2);
  WINDOW_PUTS(win::kPrinter, message, attr::kRed);
  WINDOW_XY(win::kPrinter, 2, 2);
  WINDOW_PUTS(win::kPrinter, "<Space Bar to Continue>", attr::kRed);
  if (printer_wait != nullptr) {
    printer_wait();
  }
}

}  // namespace

int PRINTER_READY() {
  printer_status = platform::backend().printer_status();
  const char* message;
  // Bit 128 is tested first, so status 0 gives the busy text, 128 gives "not selected" and 144
  // (128 + 16) counts as ready.
  if ((printer_status & 128) == 0) {
    message = kBusy;
  } else if ((printer_status & 16) == 0) {
    message = " PRINTER NOT SELECTED";
  } else {
    return 0;
  }
  show_printer_message(message);
  return -1;
}

void PRINTER_BUSY_WAIT() {
  show_printer_message(kBusy);
}
