#include "launcher/start_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

extern char** environ;

namespace launcher {
namespace {

// The statuses a parent sees for the programs' orderly ends: Esc at the
// menu or the chooser (-99) and Esc at the title screen (-88).
constexpr int kNormalEnd = 157;
constexpr int kTitleEsc = 168;

// The stop signal that reached the launcher, to pass on to the program.
volatile sig_atomic_t g_stop = 0;

void record_stop(int signal) {
  g_stop = signal;
}

bool is_program(const std::string& path) {
  return ::access(path.c_str(), X_OK) == 0;
}

// ^C and ^\ go to the program from the terminal; the launcher ignores them.
// A hang-up or a termination sent to the launcher alone is passed on.
struct SignalsWhileWaiting {
  SignalsWhileWaiting() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);
    struct sigaction pass_on = {};
    pass_on.sa_handler = record_stop;  // no SA_RESTART: the wait returns
    sigaction(SIGTERM, &pass_on, &old_term);
    sigaction(SIGHUP, &pass_on, &old_hup);
  }
  ~SignalsWhileWaiting() {
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    sigaction(SIGTERM, &old_term, nullptr);
    sigaction(SIGHUP, &old_hup, nullptr);
  }
  struct sigaction old_int = {}, old_quit = {}, old_term = {}, old_hup = {};
};

}  // namespace

FirstProgram first_program(const std::string& programs,
                           const Folder& student,
                           const Folder& first_test) {
  if (is_program(programs + "/zr_pick")) {
    return {programs + "/zr_pick", &student};
  }
  for (const char* name : {"menu", "zr_set"}) {
    if (is_program(programs + "/" + name)) {
      return {programs + "/" + name, &first_test};
    }
  }
  return {"", nullptr};
}

int run_first_program(const FirstProgram& program) {
  if (::fchdir(program.folder->fd()) != 0) {
    return -1;
  }
  SignalsWhileWaiting signals;
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
    sigaddset(&defaults, signal);
  }
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::string name = program.path.substr(program.path.rfind('/') + 1);
  char* argv[] = {name.data(), nullptr};
  pid_t child = 0;
  int error = posix_spawn(&child, program.path.c_str(), nullptr, &attributes,
                          argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    errno = error;
    return -1;
  }
  int status = 0;
  int passed_on = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      return -1;
    }
    if (g_stop != 0 && g_stop != passed_on) {
      passed_on = g_stop;
      ::kill(child, passed_on);
    }
  }
  if (WIFSIGNALED(status)) {
    return 128 + WTERMSIG(status);
  }
  int code = WEXITSTATUS(status);
  return code == kNormalEnd || code == kTitleEsc ? 0 : code;
}

}  // namespace launcher
