// Signals of a program on the terminal. The stop signals (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, and every other signal from outside whose default ends a
// program: SIGUSR1, SIGALRM, SIGPIPE, SIGXFSZ, the real-time ones...),
// SIGWINCH and SIGTSTP are only recorded by their handlers; a pipe wakes the
// key wait so that it can act on them. Crashes (SIGSEGV and the other
// signals of the running code) restore the terminal before the program
// dies.
#pragma once

#include <termios.h>

#include <string>

namespace terminal {

// Installs the recording handlers, without SA_RESTART.
void install_signal_handlers();

// Readable after a recorded signal; see clear_wake.
int wake_fd();
void clear_wake();

// The first stop signal that arrived, or 0.
int stop_signal();
// Records a stop as if the signal had arrived (the terminal went away).
void record_stop(int signal);

// True once after each change of the terminal's size.
bool take_resize();

// True once after each SIGTSTP (Ctrl-Z): the program gives the terminal
// back, then stops with stop_as_asked, and takes the terminal again when it
// goes on.
bool take_suspend();
void stop_as_asked();

// What a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS)
// restores before the program dies: the terminal's settings on fd and the
// bytes that end full-screen mode.
void set_crash_restore(int fd,
                       const termios& settings,
                       const std::string& bytes);
void clear_crash_restore();

// Ends the program by the signal's default action.
[[noreturn]] void die_by_signal(int signal);

}  // namespace terminal
