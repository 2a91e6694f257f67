// The platform on a real terminal, driven by its terminfo description: the
// screen memory is presented whenever the program waits for a key or reads
// the clock and before slow work (show), keys come from the one key decoder,
// stop signals wake the wait.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/key_input.h"
#include "platform/terminal/terminal_main.h"
#include "platform/terminal/terminal_screen.h"

namespace terminal {

class TerminalBackend : public platform::Backend {
 public:
  // Starts full-screen mode when the terminal can be driven, then installs the
  // signal handlers. Without a usable terminal, video_mode() is 0 and the
  // ending services (leave_screen, write_stdout, exit_program) still work.
  TerminalBackend();
  ~TerminalBackend() override;

  int video_mode() override;
  void set_cursor(int row, int col) override;
  void set_cursor_shape(int start_line, int end_line) override;
  void show() override { present(); }
  bool wait_key(int timeout_ms) override;
  int take_key() override;
  int stop_signal() override;
  int64_t now_ms() override;
  // In terminal_picture.cpp.
  void sleep_ms(int ms) override;
  void show_pixels(const std::string& bytes) override;
  void write_stdout(const char* text, size_t size) override;
  void leave_screen() override;
  [[noreturn]] void exit_program(int code) override;
  [[noreturn]] void end_by_signal(int signal) override;
  platform::ProgramResult run_program(const std::string& path,
                                      const std::string& folder) override;
  std::string program_dir() override;
  std::string program_name();
  int printer_status() override;
  bool print_job(const std::string& title, const std::string& bytes) override;
  // nullptr: no printer (see platform::Printer).
  void set_printer(const platform::Printer* printer);

  // Ends full-screen mode and restores the terminal's settings; safe to call
  // more than once.
  void restore();

 private:
  void present();
  // Waits in the kernel for input or a signal, up to wait_ms (negative: no
  // limit), and reads what arrived.
  void wait_for_input(int wait_ms);
  // Drops the keys typed so far, read or not: they were meant for what was
  // on the screen.
  void discard_keys();

  const platform::Printer* printer_ = nullptr;
  // Why the display was refused, said on standard error at the end.
  std::string refusal_;
  TerminalScreen screen_;
  KeyInput input_;
  int cursor_row_ = 0;
  int cursor_col_ = 0;
  // After a child program: the screen memory as it was when the child
  // started; the terminal keeps the child's last screen while they match.
  bool held_ = false;
  uint8_t held_cells_[platform::kScreenBytes] = {};
  // The spooler's limit for one printing: set by the status check, which
  // comes first, and used up by the job that follows it.
  int64_t print_deadline_ = -1;
};

}  // namespace terminal
