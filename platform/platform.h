// The platform services that the window library and the programs stand on:
// screen memory, cursor, keys, clock, exit, processes and the printer. One
// backend drives a real terminal; another keeps everything in memory for tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

constexpr int kRows = 25;
constexpr int kCols = 80;
constexpr int kScreenBytes = kRows * kCols * 2;

// A key code: low byte the character, or 0 and the scan code in the high byte.
constexpr int scan_key(int scan_code) {
  return scan_code << 8;
}

// How a started program ended.
struct ProgramResult {
  bool started = false;
  int error = 0;        // errno when not started
  int exit_status = 0;  // low eight bits of the exit code
  int signal = 0;       // the signal that ended it, 0 if none
};

class Backend {
 public:
  virtual ~Backend() = default;

  // 3 colour text, 7 monochrome text, 0 when the display cannot be driven.
  virtual int video_mode() = 0;
  virtual void set_cursor(int row, int col) = 0;
  virtual void set_cursor_shape(int start_line, int end_line) = 0;
  // Sends what the screen memory holds now. Called before work that may
  // take a while (writing a file, the spooler, a child program, a pause), so
  // that what the program wrote is on the screen while the work runs; key
  // waits and the clock show it anyway.
  virtual void show() = 0;

  // Shows the screen memory, then waits up to timeout_ms (negative: no limit)
  // for a key; true when one is waiting. Returns early when a stop signal
  // arrives (see stop_signal).
  virtual bool wait_key(int timeout_ms) = 0;
  // Takes the waiting key; only called after wait_key returned true.
  virtual int take_key() = 0;
  // The signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT, or another from outside
  // whose default ends a program) that asked the program to stop, or 0.
  // Handlers only record it; the program acts on it here.
  virtual int stop_signal() = 0;

  // Calendar time in milliseconds.
  virtual int64_t now_ms() = 0;
  // Shows the screen memory, then waits ms in the kernel without reading
  // keys, so that keys typed meanwhile stay queued. Returns early when a stop
  // signal arrives.
  virtual void sleep_ms(int ms) = 0;
  // Sends a picture in the terminal's pixel protocol over the cells shown.
  // It stays while the screen memory stays as it is; once that changes, the
  // terminal is cleared and every cell sent anew. Only a display whose
  // terminal speaks such a protocol asks.
  virtual void show_pixels(const std::string& bytes) { (void)bytes; }

  virtual void write_stdout(const char* text, size_t size) = 0;
  // Leaves full-screen mode so that standard output shows as written.
  virtual void leave_screen() = 0;
  [[noreturn]] virtual void exit_program(int code) = 0;
  // Restores the terminal and ends the program as the signal would.
  [[noreturn]] virtual void end_by_signal(int signal) = 0;

  // Hands the terminal to a child program and takes it back. The child
  // works in `folder`, or in this program's own folder when it is empty.
  virtual ProgramResult run_program(const std::string& path,
                                    const std::string& folder) = 0;
  // The folder that holds the running program file.
  virtual std::string program_dir() = 0;

  // The parallel-port style status byte: bit 7 not busy, bit 4 selected.
  virtual int printer_status() = 0;
  // Sends one print job of plain text; false when the printer did not take
  // it in time (nothing is printed then).
  virtual bool print_job(const std::string& title,
                         const std::string& bytes) = 0;
};

void install(Backend* backend);
Backend& backend();
Backend* installed_backend();

// The 25x80 grid of (CP437 character, attribute) byte pairs.
uint8_t* screen_base();

// What a program does when it is told to stop; by default it just ends.
using StopAction = void (*)(int signal);
void set_stop_action(StopAction action);

// Key services with the stop check built in.
int get_key();                      // waits for a key and takes it
bool key_waiting();                 // tells, without taking the key
bool wait_key_for(int timeout_ms);  // waits up to the limit, then tells
// Waits without taking keys; a stop signal ends the wait and the program.
void sleep_ms(int ms);

int64_t now_ms();
int64_t now_seconds();

// Sends the screen memory to the display now (see Backend::show).
void show_screen();

}  // namespace platform
