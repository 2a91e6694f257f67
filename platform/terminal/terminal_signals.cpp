#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace terminal {
namespace {

volatile sig_atomic_t recorded_stop = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t suspend_asked = 0;
int pipe_fds[2] = {-1, -1};

// Copied into plain storage: a crash handler cannot touch std::string.
volatile sig_atomic_t crash_armed = 0;
int crash_fd = -1;
termios crash_settings;
char crash_bytes[256];
size_t crash_size = 0;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// The other signals that end a program by default and come from outside
// the running code (another process, a timer, a limit): each is a stop as
// well, so that the terminal is restored before the program ends by it. A
// write cut by the file-size limit (SIGXFSZ) then fails instead of killing
// the program half way through a save, which removes its temporary file.
// One the program was started with ignored stays ignored.
constexpr int kOtherEndingSignals[] = {SIGUSR1, SIGUSR2,   SIGALRM,   SIGPIPE,
                                       SIGXCPU, SIGXFSZ,   SIGVTALRM, SIGPROF,
                                       SIGPOLL, SIGSTKFLT, SIGPWR};
// Signals of the running code itself: the terminal is restored in the
// handler, as the program cannot go on.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS,  SIGFPE, SIGILL,
                                 SIGABRT, SIGTRAP, SIGSYS};

void wake() {
  int saved = errno;
  if (pipe_fds[1] >= 0) {
    char byte = 1;
    // A full pipe already wakes the wait; the byte is not needed then.
    [[maybe_unused]] ssize_t ignored = write(pipe_fds[1], &byte, 1);
  }
  errno = saved;
}

void on_stop(int signal) {
  if (recorded_stop == 0) {
    recorded_stop = signal;
  }
  wake();
}

void on_resize(int) {
  resized = 1;
  wake();
}

void on_suspend(int) {
  suspend_asked = 1;
  wake();
}

void on_crash(int signal) {
  if (crash_armed) {
    crash_armed = 0;
    tcsetattr(crash_fd, TCSANOW, &crash_settings);
    [[maybe_unused]] ssize_t ignored = write(crash_fd, crash_bytes, crash_size);
  }
  // SA_RESETHAND has put back the default action.
  raise(signal);
}

void set_handler(int signal, void (*handler)(int), int flags) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

void set_stop_handler_unless_ignored(int signal) {
  struct sigaction old = {};
  if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) {
    set_handler(signal, on_stop, 0);
  }
}

// Raises the signal with its default action, unblocked, so that it does
// what it would to a program without a handler. Async-signal-safe.
void raise_by_default(int signal) {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
}

}  // namespace

void install_signal_handlers() {
  if (pipe_fds[0] < 0 && pipe2(pipe_fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    pipe_fds[0] = pipe_fds[1] = -1;
  }
  // No SA_RESTART: a signal ends the poll of the key wait at once.
  for (int signal : kStopSignals) {
    set_handler(signal, on_stop, 0);
  }
  for (int signal : kOtherEndingSignals) {
    set_stop_handler_unless_ignored(signal);
  }
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    set_stop_handler_unless_ignored(signal);
  }
  set_handler(SIGWINCH, on_resize, 0);
  // A program started with Ctrl-Z ignored (no job control) keeps it so.
  struct sigaction old_tstp = {};
  sigaction(SIGTSTP, nullptr, &old_tstp);
  if (old_tstp.sa_handler != SIG_IGN) {
    set_handler(SIGTSTP, on_suspend, 0);
  }
  for (int signal : kCrashSignals) {
    set_handler(signal, on_crash, SA_RESETHAND);
  }
}

int wake_fd() {
  return pipe_fds[0];
}

void clear_wake() {
  char bytes[64];
  while (pipe_fds[0] >= 0 && read(pipe_fds[0], bytes, sizeof bytes) > 0) {
  }
}

int stop_signal() {
  return recorded_stop;
}

void record_stop(int signal) {
  if (recorded_stop == 0) {
    recorded_stop = signal;
  }
}

bool take_resize() {
  if (resized == 0) {
    return false;
  }
  resized = 0;
  return true;
}

bool take_suspend() {
  if (suspend_asked == 0) {
    return false;
  }
  suspend_asked = 0;
  return true;
}

void stop_as_asked() {
  // Stops here until SIGCONT (a process group without a shell to come back
  // to is not stopped at all).
  raise_by_default(SIGTSTP);
  set_handler(SIGTSTP, on_suspend, 0);
}

void set_crash_restore(int fd,
                       const termios& settings,
                       const std::string& bytes) {
  crash_armed = 0;
  crash_fd = fd;
  crash_settings = settings;
  crash_size =
      bytes.size() < sizeof crash_bytes ? bytes.size() : sizeof crash_bytes;
  bytes.copy(crash_bytes, crash_size);
  crash_armed = 1;
}

void clear_crash_restore() {
  crash_armed = 0;
}

void die_by_signal(int signal) {
  raise_by_default(signal);
  // Only reached for a signal whose default action does not end a process.
  _exit(128 + signal);
}

}  // namespace terminal
