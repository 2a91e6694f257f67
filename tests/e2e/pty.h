// Runs a real program on a pseudo-terminal and reads its screen back through
// a terminal emulator in memory. A test reads like what a student does:
//
//   e2e::Pty pty({e2e::bin_dir() + "/zr_set"}, {.cwd = dir.path()});
//   ASSERT_TRUE(pty.wait_for_text(kNamePrompt)) << pty.dump();
//   pty.type("Kim");
//   pty.press(e2e::Key::kEnter);
//   EXPECT_EQ(pty.wait_exit(), 157);
//   EXPECT_EQ(pty.settings_now(), pty.settings_before());
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/terminal_keys.h"
#include "tests/e2e/virtual_terminal.h"

namespace e2e {

// Where the programs are built, and where the test programs are.
std::string bin_dir();
std::string test_bin_dir();

// How the program is started.
struct PtyOptions {
  std::string term = "xterm-256color";  // empty: TERM not set
  int rows = 25;
  int cols = 80;
  std::string cwd = {};                  // empty: the test's current folder
  std::vector<std::string> env = {};     // "NAME=value", set last
  std::vector<std::string> prefix = {};  // e.g. {"strace", ...}
  std::string locale = "C.UTF-8";        // LC_ALL; empty: not set
  bool alternate_screen = false;         // a separate full-screen buffer
};

class Pty {
 public:
  // Starts argv[0] (searched in PATH unless it holds a '/').
  explicit Pty(const std::vector<std::string>& argv, PtyOptions options = {});
  // Kills the program if it still runs.
  ~Pty();
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  pid_t pid() const { return pid_; }
  const PtyOptions& options() const { return options_; }

  // The screen as the program has drawn it so far (see pump).
  const VirtualTerminal& terminal() const { return terminal_; }
  Cell cell(int row, int col) const { return terminal_.cell(row, col); }
  std::string row_text(int row) const { return terminal_.row_text(row); }
  std::string row_cp437(int row) const { return terminal_.row_cp437(row); }
  Position cursor() const { return terminal_.cursor(); }
  // The first row whose text contains text, or -1.
  int find_row(const std::string& text) const;
  bool contains(const std::string& text) const { return find_row(text) >= 0; }
  // All rows, for failure messages.
  std::string dump() const;
  // Every byte the program wrote.
  const std::string& output() const { return output_; }

  // Input, as the terminal would send it.
  void type(const std::string& bytes);
  void press(Key key);

  // Reads the program's output for up to timeout_ms (less once some has
  // come); true when some came.
  bool pump(int timeout_ms);
  // Reads output until none comes for quiet_ms, or kSettleLimitMs passed.
  void settle(int quiet_ms = kQuietMs);
  static constexpr int kQuietMs = 15;
  static constexpr int kSettleLimitMs = 100;
  // Reads output until the condition holds, then until the output pauses
  // (so that the rest of that screen update is in); false after timeout_ms.
  bool wait_until(const std::function<bool()>& condition,
                  int timeout_ms = 5000);
  bool wait_for_text(const std::string& text, int timeout_ms = 5000);
  // Waits for the end: the exit code (0 to 255), 128 + the signal that ended
  // it, or -1 after timeout_ms (the program is then killed).
  int wait_exit(int timeout_ms = 10000);
  bool running();

  // Changes the terminal's size; the program gets SIGWINCH.
  void resize(int rows, int cols);
  void kill(int signal);

  // The terminal's settings in the form of `stty -g`: before the program
  // started and now (after its end: what it left behind).
  std::string settings_before() const { return before_; }
  std::string settings_now() const;

 private:
  void write_all(const std::string& bytes);
  void reap(int status);

  PtyOptions options_;
  VirtualTerminal terminal_;
  int master_ = -1;
  int slave_ = -1;  // kept open so that the settings can be read after the end
  pid_t pid_ = -1;
  bool ended_ = false;
  int result_ = -1;
  std::string before_;
  std::string output_;
};

// A terminal's settings in the form of `stty -g`.
std::string stty_string(const termios& settings);

}  // namespace e2e
