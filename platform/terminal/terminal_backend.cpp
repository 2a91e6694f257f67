#include "platform/terminal/terminal_backend.h"

#include <limits.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/keys.h"
#include "platform/steady_clock.h"
#include "platform/terminal/child_process.h"
#include "platform/terminal/terminal_signals.h"

namespace terminal {
namespace {

// What the spooler may take for one printing, the check and the job
// together; the student waits that long at most.
constexpr int kSpoolerLimitMs = 5000;

// The tests that are not about this limit shorten it with
// ZEB_TEST_SPOOLER_LIMIT_MS (milliseconds), a setting for tests only: a
// value can only shorten the wait, never lengthen it.
int spooler_limit_ms() {
  static const int limit = [] {
    const char* text = std::getenv("ZEB_TEST_SPOOLER_LIMIT_MS");
    if (text == nullptr) {
      return kSpoolerLimitMs;
    }
    char* end = nullptr;
    long ms = std::strtol(text, &end, 10);
    bool shorter =
        end != text && *end == '\0' && ms > 0 && ms < kSpoolerLimitMs;
    return shorter ? static_cast<int>(ms) : kSpoolerLimitMs;
  }();
  return limit;
}

// A stop signal ends any wait for the spooler at once.
bool stop_requested() {
  return terminal::stop_signal() != 0;
}

}  // namespace

TerminalBackend::TerminalBackend() : input_(STDIN_FILENO) {
  if (screen_.open()) {
    screen_.add_terminal_keys(input_.decoder());
  }
  install_signal_handlers();
}

TerminalBackend::~TerminalBackend() {
  restore();
}

int TerminalBackend::video_mode() {
  if (take_resize()) {
    screen_.resize();
  }
  if (!screen_.big_enough()) {
    refusal_ = screen_.refusal();
    return 0;
  }
  return screen_.has_colour() ? 3 : 7;
}

void TerminalBackend::set_cursor(int row, int col) {
  cursor_row_ = row;
  cursor_col_ = col;
}

void TerminalBackend::set_cursor_shape(int start_line, int end_line) {
  // As the PC's cursor start and end scan lines: bit 5 of the start hides
  // it, one or two lines make the thin cursor, more the block.
  int visibility = 2;
  if ((start_line & 0x20) != 0 || start_line > end_line) {
    visibility = 0;
  } else if (end_line - start_line <= 1) {
    visibility = 1;
  }
  screen_.set_cursor_visibility(visibility);
}

void TerminalBackend::present() {
  if (take_resize()) {
    screen_.resize();
  }
  const uint8_t* cells = platform::screen_base();
  if (held_) {
    if (std::memcmp(cells, held_cells_, sizeof held_cells_) == 0) {
      return;
    }
    held_ = false;
  }
  screen_.present(cells, cursor_row_, cursor_col_);
}

bool TerminalBackend::wait_key(int timeout_ms) {
  present();
  int64_t deadline = timeout_ms < 0 ? -1 : platform::steady_ms() + timeout_ms;
  for (;;) {
    if (take_resize()) {
      screen_.resize();
      present();
    }
    int pending = input_.decode(platform::steady_ms());
    if (screen_.active() && !screen_.big_enough()) {
      // Only the notice to enlarge the window is on the terminal: a key
      // must not act on a screen the student cannot see. Esc still leaves,
      // as it does everywhere.
      input_.keep_only(keys::kEsc);
    }
    if (input_.has_key()) {
      return true;
    }
    if (terminal::stop_signal() != 0) {
      return false;
    }
    if (take_suspend()) {
      screen_.suspend();
      stop_as_asked();
      screen_.resume();
      present();
      continue;
    }
    int wait = -1;
    if (deadline >= 0) {
      int64_t left = deadline - platform::steady_ms();
      if (left <= 0) {
        return false;
      }
      wait = static_cast<int>(left < INT_MAX ? left : INT_MAX);
    }
    if (pending >= 0 && (wait < 0 || pending < wait)) {
      wait = pending;
    }
    wait_for_input(wait);
  }
}

void TerminalBackend::wait_for_input(int wait_ms) {
  pollfd fds[2] = {{input_.fd(), POLLIN, 0}, {wake_fd(), POLLIN, 0}};
  int count = wake_fd() >= 0 ? 2 : 1;
  int ready = poll(fds, count, wait_ms);
  if (ready <= 0) {
    return;  // time is up, or a signal: the caller looks again
  }
  if (count == 2 && (fds[1].revents & POLLIN) != 0) {
    clear_wake();
  }
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0 &&
      !input_.read_available()) {
    // The terminal has gone: end as its hang-up signal would.
    record_stop(SIGHUP);
  }
}

int TerminalBackend::take_key() {
  return input_.take_key();
}

int TerminalBackend::stop_signal() {
  return terminal::stop_signal();
}

int64_t TerminalBackend::now_ms() {
  // A program that polls the clock shows what it has written.
  present();
  timespec now = {};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

void TerminalBackend::write_stdout(const char* text, size_t size) {
  std::fflush(stdout);
  while (size > 0) {
    ssize_t wrote = write(STDOUT_FILENO, text, size);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      return;
    }
    text += wrote;
    size -= static_cast<size_t>(wrote);
  }
}

void TerminalBackend::leave_screen() {
  screen_.close(true);
}

void TerminalBackend::restore() {
  screen_.close(false);
}

void TerminalBackend::exit_program(int code) {
  present();
  restore();
  std::fflush(stdout);
  if (!refusal_.empty()) {
    // The listing is the system's own; this line says it plainly.
    std::string line = program_name() + ": " + refusal_ + "\n";
    [[maybe_unused]] ssize_t ignored =
        write(STDERR_FILENO, line.data(), line.size());
  }
  std::exit(code);
}

void TerminalBackend::end_by_signal(int signal) {
  restore();
  std::fflush(stdout);
  die_by_signal(signal);
}

void TerminalBackend::discard_keys() {
  tcflush(input_.fd(), TCIFLUSH);
  input_.discard();
}

platform::ProgramResult TerminalBackend::run_program(
    const std::string& path,
    const std::string& folder) {
  present();
  std::memcpy(held_cells_, platform::screen_base(), sizeof held_cells_);
  // A key belongs to the program on the screen when it was typed: none of
  // this program's go to the child, none of the child's come back.
  discard_keys();
  screen_.suspend();
  platform::ProgramResult result = run_and_wait(path, folder);
  discard_keys();
  screen_.resume();
  // As on the PC, where the child draws into the same screen, what it left
  // (say, an error listing) stays until this program draws again; then the
  // whole screen is sent.
  held_ = screen_.active();
  return result;
}

namespace {

// The running program file, or empty.
std::string program_file() {
  char path[PATH_MAX];
  ssize_t size = readlink("/proc/self/exe", path, sizeof path - 1);
  return size > 0 ? std::string(path, static_cast<size_t>(size)) : "";
}

}  // namespace

std::string TerminalBackend::program_dir() {
  std::string file = program_file();
  size_t slash = file.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : file.substr(0, slash);
}

std::string TerminalBackend::program_name() {
  // The file's name: the menu starts its programs with "exec" as argv[0].
  std::string file = program_file();
  return file.substr(file.rfind('/') + 1);
}

void TerminalBackend::set_printer(const platform::Printer* printer) {
  printer_ = printer;
}

int TerminalBackend::printer_status() {
  if (printer_ == nullptr) {
    return platform::kPrinterNotBusy;
  }
  // The spooler may take a while to answer: what the program has written
  // (its "printing" box) is on the terminal meanwhile.
  present();
  print_deadline_ = platform::steady_ms() + spooler_limit_ms();
  return printer_->status_byte({print_deadline_, stop_requested});
}

bool TerminalBackend::print_job(const std::string& title,
                                const std::string& bytes) {
  if (printer_ == nullptr) {
    return true;
  }
  present();
  if (print_deadline_ < 0) {
    print_deadline_ = platform::steady_ms() + spooler_limit_ms();
  }
  platform::JobResult result =
      printer_->print_text(title, bytes, {print_deadline_, stop_requested});
  print_deadline_ = -1;
  return result != platform::JobResult::kNoAnswer;
}

}  // namespace terminal
