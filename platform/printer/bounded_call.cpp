#include "platform/printer/bounded_call.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace platform {
namespace {

// The signal handlers of the program interrupt the wait at once; the tick
// only bounds the moment between a look at stop_requested and the wait.
constexpr int kTickMs = 100;

// The signals the program handles: the spooler's client takes their default
// actions.
constexpr int kDefaultSignals[] = {
    SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGSEGV,  SIGBUS,  SIGFPE,
    SIGILL,  SIGABRT, SIGTRAP, SIGSYS,    SIGWINCH, SIGUSR1, SIGUSR2,
    SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,  SIGPOLL, SIGPWR};

[[noreturn]] void run_child(int answer_fd, const std::function<int()>& work) {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal : kDefaultSignals) {
    sigaction(signal, &action, nullptr);
  }
  // A spooler that closes the connection is a failed write, not a death.
  action.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &action, nullptr);
  unsigned char byte = static_cast<unsigned char>(work());
  [[maybe_unused]] ssize_t ignored = ::write(answer_fd, &byte, 1);
  // No exit handlers: they belong to the program (the terminal's restore).
  ::_exit(0);
}

void end_child(pid_t child) {
  ::kill(child, SIGKILL);
  int status;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

bool run_bounded(const SpoolerLimit& limit,
                 const std::function<int()>& work,
                 int& answer) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    return false;
  }
  pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (child == 0) {
    ::close(fds[0]);
    run_child(fds[1], work);
  }
  ::close(fds[1]);
  bool answered = false;
  for (;;) {
    int64_t left = limit.deadline_ms - steady_ms();
    if (limit.stop_requested() || left <= 0) {
      break;
    }
    pollfd fd = {fds[0], POLLIN, 0};
    int ready =
        ::poll(&fd, 1, static_cast<int>(std::min<int64_t>(left, kTickMs)));
    if (ready <= 0) {
      continue;  // a tick or a signal: look again
    }
    unsigned char byte = 0;
    ssize_t n = ::read(fds[0], &byte, 1);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n == 1) {
      answer = byte;
      answered = true;
    }
    break;  // the answer, or a child that ended without one
  }
  ::close(fds[0]);
  end_child(child);
  return answered;
}

}  // namespace platform
