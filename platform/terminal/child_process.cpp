#include "platform/terminal/child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/terminal/terminal_signals.h"

extern char** environ;

namespace terminal {
namespace {

// Ignores the keyboard signals for as long as it lives.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_int_);
    sigaction(SIGQUIT, &ignore, &old_quit_);
  }
  ~KeyboardSignalsIgnored() {
    sigaction(SIGINT, &old_int_, nullptr);
    sigaction(SIGQUIT, &old_quit_, nullptr);
  }

 private:
  struct sigaction old_int_ = {};
  struct sigaction old_quit_ = {};
};

// The child starts with default signal actions and nothing blocked.
int spawn(const std::string& path, const std::string& folder, pid_t* child) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  // The program-name entry the menu has always passed; no arguments.
  char name[] = "exec";
  char* argv[] = {name, nullptr};
  // The folder is entered by the child alone: this process stays where it
  // is, and a folder that cannot be entered is the start's error.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int error = 0;
  if (!folder.empty()) {
    error = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  }
  if (error == 0) {
    error =
        posix_spawn(child, path.c_str(), &actions, &attributes, argv, environ);
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return error;
}

}  // namespace

platform::ProgramResult run_and_wait(const std::string& path,
                                     const std::string& folder) {
  platform::ProgramResult result;
  KeyboardSignalsIgnored ignored;
  pid_t child = 0;
  int error = spawn(path, folder, &child);
  if (error != 0) {
    result.error = error;
    return result;
  }
  result.started = true;
  int passed_on = 0;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      result.error = errno;
      return result;
    }
    int stop = stop_signal();
    if (stop != 0 && stop != passed_on) {
      kill(child, stop);
      passed_on = stop;
    }
    // The child has the terminal and stops by the same Ctrl-Z: stop with it,
    // so that the shell sees the whole package stopped.
    if (take_suspend()) {
      stop_as_asked();
    }
  }
  if (WIFEXITED(status)) {
    result.exit_status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

}  // namespace terminal
