// A backend that keeps the screen in memory and plays a script of keys, clock
// steps and signals, for in-process tests of the library and the programs.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

// Thrown by exit_program: ends the program under test, not the test process.
struct ProgramExit {
  int code;
};

// Thrown when the program waits for a key after the script has run out; the
// test then looks at the screen as the program left it.
struct ScriptEnded {};

// One sleep of the program, with the screen memory as it was shown.
struct Slept {
  int ms;
  std::string screen;  // kScreenBytes of (character, attribute)
};

// One print job that the program sent.
struct PrintedJob {
  std::string title;
  std::string bytes;
};

class MemoryBackend : public Backend {
 public:
  MemoryBackend();
  ~MemoryBackend() override;

  // The script, played in order.
  MemoryBackend& key(int code);
  MemoryBackend& keys(const std::string& characters);
  MemoryBackend& scan(int scan_code) { return key(scan_key(scan_code)); }
  MemoryBackend& wait_seconds(int seconds) { return wait_ms(seconds * 1000); }
  MemoryBackend& wait_ms(int64_t ms);
  MemoryBackend& signal(int number);
  size_t script_left() const { return script_.size(); }

  // The screen as text (CP437 bytes) and attributes.
  std::string row_text(int row) const;
  std::string text_at(int row, int col, int length) const;
  int char_at(int row, int col) const;
  int attr_at(int row, int col) const;
  // The first row that contains the text, or -1.
  int find_row(const std::string& text) const;

  // Settable state.
  int mode = 3;
  int64_t clock_ms = 1'000'000'000'000;
  int printer_byte = 144;
  std::string dir = "/nonexistent";
  std::function<ProgramResult(const std::string&)> runner;

  // What the program did.
  int cursor_row = 0, cursor_col = 0;
  int cursor_start = -1, cursor_end = -1;
  std::string out;
  bool left_screen = false;
  std::vector<PrintedJob> jobs;
  bool printer_answers = true;  // false: jobs are not taken in time
  std::vector<std::string> started;
  std::vector<std::string> started_in;  // the folder of each, "" if none
  std::vector<Slept> slept;
  // Bytes sent in a pixel protocol: pictures, and on leaving the picture
  // mode what removes one (empty where clearing the screen does).
  std::vector<std::string> pixels;

  int video_mode() override { return mode; }
  void set_cursor(int row, int col) override;
  void set_cursor_shape(int start_line, int end_line) override;
  void show() override {}
  bool wait_key(int timeout_ms) override;
  int take_key() override;
  int stop_signal() override;
  int64_t now_ms() override { return clock_ms; }
  void sleep_ms(int ms) override;
  void show_pixels(const std::string& bytes) override {
    pixels.push_back(bytes);
  }
  void write_stdout(const char* text, size_t size) override;
  void leave_screen() override { left_screen = true; }
  [[noreturn]] void exit_program(int code) override;
  [[noreturn]] void end_by_signal(int signal) override;
  ProgramResult run_program(const std::string& path,
                            const std::string& folder) override;
  std::string program_dir() override { return dir; }
  int printer_status() override { return printer_byte; }
  bool print_job(const std::string& title, const std::string& bytes) override;

 private:
  enum class Step { kKey, kWait, kSignal };
  struct Entry {
    Step step;
    int64_t value;
  };
  std::deque<Entry> script_;
  int pending_signal_ = 0;
};

// Runs a program routine that ends through exit_program and returns its code.
int run_to_exit(const std::function<void()>& program);

}  // namespace platform
