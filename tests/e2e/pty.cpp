/*
 * Starts a program on a new pseudo-terminal, sends it input and feeds what it writes to an
 * emulator whose screen the tests read. The constructor forks, and the child makes the slave side
 * its controlling terminal before it starts the program. Output moves only when the test calls in:
 * pump is the one place that reads the master side, and settle, wait_until, write_all and reap all
 * go through it, so the screen stands still between calls. The end of the program is collected
 * once, by running, wait_exit or the destructor, and ended_ keeps the pid from being used for that
 * again.
 */
#include "tests/e2e/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Never negative, since poll would take that as no time limit. Less than a whole millisecond
// counts as 0, which wait_until treats as expired.
int ms_left(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

bool starts_with(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The test's environment without the terminal and locale settings, then the
// options' ones.
std::vector<std::string> child_environment(const PtyOptions& options) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string item = *entry;
    // The names without a '=' are meant as prefixes: "TERMINFO" also drops TERMINFO_DIRS, and
    // "TMUX" also drops TMUX_PANE.
    if (starts_with(item, "TERM=") || starts_with(item, "LINES=") ||
        starts_with(item, "COLUMNS=") || starts_with(item, "LANG=") ||
        starts_with(item, "LANGUAGE=") || starts_with(item, "LC_") ||
        starts_with(item, "TERMINFO") || starts_with(item, "TMUX") ||
        starts_with(item, "STY=")) {
      continue;
    }
    env.push_back(item);
  }
  if (!options.term.empty()) {
    env.push_back("TERM=" + options.term);
  }
  if (!options.locale.empty()) {
    env.push_back("LC_ALL=" + options.locale);
  }
  // An item replaces whatever has its name, even the TERM and LC_ALL set above. The name is
  // compared with its '=', so "TERM=" leaves "TERMINFO=" alone; an item must therefore hold a '='.
  for (const std::string& item : options.env) {
    std::string name = item.substr(0, item.find('=') + 1);
    for (auto it = env.begin(); it != env.end();) {
      it = starts_with(*it, name) ? env.erase(it) : it + 1;
    }
    env.push_back(item);
  }
  return env;
}

// The pointers lead into the strings themselves, which must outlive the result unchanged. exec
// needs the null at the end.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& s : strings) {
    result.push_back(s.data());
  }
  result.push_back(nullptr);
  return result;
}

// In the child: become the session of the terminal and start the program.
[[noreturn]] void exec_child(int slave,
                             const PtyOptions& options,
                             std::vector<std::string> argv) {
  // Only a session leader can take a controlling terminal, so this comes before TIOCSCTTY.
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  dup2(slave, 0);
  dup2(slave, 1);
  dup2(slave, 2);
  // Descriptors 0 to 2 are copies by now, so the slave's own number can go with everything else
  // inherited from the test.
  close_range(3, ~0U, 0);
  // A program that crashes on purpose or is killed leaves no core file behind.
  rlimit no_core = {0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  // Standard error is already the pseudo-terminal, so the message turns up in dump(). _exit skips
  // the exit handlers that the child has copied from the test process.
  if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) {
    std::fprintf(stderr, "e2e: cannot enter %s\n", options.cwd.c_str());
    _exit(127);
  }
  std::vector<std::string> env = child_environment(options);
  std::vector<char*> args = pointers(argv);
  std::vector<char*> envp = pointers(env);
  // Comes back only on failure. PATH is looked up in the test's own environment, not in envp.
  execvpe(args[0], args.data(), envp.data());
  std::fprintf(stderr, "e2e: cannot start %s: %s\n", args[0],
               std::strerror(errno));
  _exit(127);
}

}  // namespace

std::string bin_dir() {
  return ZEB_BIN_DIR;
}

std::string test_bin_dir() {
  return ZEB_TEST_BIN_DIR;
}

std::string stty_string(const termios& settings) {
  char text[64];
  std::snprintf(text, sizeof text, "%x:%x:%x:%x",
                static_cast<unsigned>(settings.c_iflag),
                static_cast<unsigned>(settings.c_oflag),
                static_cast<unsigned>(settings.c_cflag),
                static_cast<unsigned>(settings.c_lflag));
  std::string result = text;
  for (cc_t c : settings.c_cc) {
    std::snprintf(text, sizeof text, ":%x", static_cast<unsigned>(c));
    result += text;
  }
  return result;
}

Pty::Pty(const std::vector<std::string>& argv, PtyOptions options)
    : options_(std::move(options)),
      terminal_(options_.rows, options_.cols, options_.alternate_screen) {
  winsize size = {};
  size.ws_row = static_cast<unsigned short>(options_.rows);
  size.ws_col = static_cast<unsigned short>(options_.cols);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("openpty failed");
  }
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  // Lets pump read until nothing is left, and lets write_all notice a full buffer instead of
  // blocking on a program that is itself waiting to write.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  termios settings = {};
  tcgetattr(slave_, &settings);
  // Must be read before the fork: the program may change the settings as soon as it runs.
  before_ = stty_string(settings);

  // With a prefix such as {"strace"}, pid_ and the exit code are those of the prefix program.
  std::vector<std::string> command = options_.prefix;
  command.insert(command.end(), argv.begin(), argv.end());
  pid_ = fork();
  if (pid_ < 0) {
    throw std::runtime_error("fork failed");
  }
  if (pid_ == 0) {
    exec_child(slave_, options_, command);
  }
}

Pty::~Pty() {
  // Once the end has been collected the system may give the pid to another process, so it must not
  // be signalled.
  if (!ended_ && pid_ > 0) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  close(master_);
  close(slave_);
}

int Pty::find_row(const std::string& text) const {
  for (int row = 0; row < terminal_.rows(); ++row) {
    if (terminal_.row_text(row).find(text) != std::string::npos) {
      return row;
    }
  }
  return -1;
}

std::string Pty::dump() const {
  std::string text = "\n";
  for (int row = 0; row < terminal_.rows(); ++row) {
    char number[16];
    std::snprintf(number, sizeof number, "%2d|", row);
    text += number + terminal_.row_text(row) + "|\n";
  }
  return text;
}

void Pty::write_all(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote = write(master_, bytes.data() + done, bytes.size() - done);
    if (wrote > 0) {
      done += static_cast<size_t>(wrote);
    } else if (wrote < 0 && errno == EAGAIN) {
      pump(10);  // the program is behind: let it write, then go on
    } else if (!(wrote < 0 && errno == EINTR)) {
      // Any other error ends the input quietly; the test finds out from the screen that does not
      // come.
      return;
    }
  }
}

void Pty::type(const std::string& bytes) {
  write_all(bytes);
}

void Pty::press(Key key) {
  write_all(key_bytes(options_.term, key));
}

// The timeout covers only the wait for the first bytes; after that it takes what is there without
// waiting.
bool Pty::pump(int timeout_ms) {
  pollfd fd = {master_, POLLIN, 0};
  if (poll(&fd, 1, timeout_ms) <= 0) {
    return false;
  }
  bool got = false;
  char buffer[65536];
  for (;;) {
    ssize_t size = read(master_, buffer, sizeof buffer);
    if (size <= 0) {
      break;
    }
    got = true;
    output_.append(buffer, static_cast<size_t>(size));
    terminal_.feed(buffer, static_cast<size_t>(size));
  }
  // What the emulator answers goes back to the program as input, once the whole batch has been
  // fed.
  std::string replies = terminal_.take_replies();
  if (!replies.empty()) {
    write_all(replies);
  }
  return got;
}

void Pty::settle(int quiet_ms) {
  // A program that keeps drawing (a running clock) never pauses: stop after
  // a while all the same.
  auto deadline = Clock::now() + std::chrono::milliseconds(kSettleLimitMs);
  // The limit is looked at between reads, so with the default pause this can take about 115 ms.
  while (pump(quiet_ms) && Clock::now() < deadline) {
  }
}

bool Pty::wait_until(const std::function<bool()>& condition, int timeout_ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    // Tested before any reading, so text left from an earlier screen satisfies it at once. It is
    // also tested before the deadline, so output from the last slice still counts.
    if (condition()) {
      // The rest of the same screen update may still be on its way.
      settle(kQuietMs);
      return true;
    }
    int left = ms_left(deadline);
    if (left == 0) {
      return false;
    }
    // Short slices, so that conditions on more than the screen are seen.
    pump(left < 20 ? left : 20);
  }
}

bool Pty::wait_for_text(const std::string& text, int timeout_ms) {
  return wait_until([&] { return contains(text); }, timeout_ms);
}

void Pty::reap(int status) {
  ended_ = true;
  // An exit code of 157 stays 157; an end by SIGKILL, signal 9, becomes 137.
  if (WIFEXITED(status)) {
    result_ = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result_ = 128 + WTERMSIG(status);
  }
  // What the program wrote before its end is still in the terminal's buffer.
  while (pump(0)) {
  }
}

bool Pty::running() {
  if (ended_) {
    return false;
  }
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    reap(status);
    return false;
  }
  return true;
}

int Pty::wait_exit(int timeout_ms) {
  // The condition does work of its own: running() collects the status and reads the remaining
  // output.
  if (wait_until([&] { return !running(); }, timeout_ms)) {
    return result_;
  }
  ::kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  reap(status);
  return -1;
}

void Pty::resize(int rows, int cols) {
  options_.rows = rows;
  options_.cols = cols;
  terminal_.resize(rows, cols);
  winsize size = {};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  // Setting a new size here makes the kernel send SIGWINCH to the terminal's foreground process
  // group.
  ioctl(master_, TIOCSWINSZ, &size);
}

void Pty::kill(int signal) {
  ::kill(pid_, signal);
}

std::string Pty::settings_now() const {
  termios settings = {};
  tcgetattr(slave_, &settings);
  return stty_string(settings);
}

}  // namespace e2e
