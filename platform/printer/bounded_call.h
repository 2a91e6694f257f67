// Running a call that may hang (the spooler's client library has waits of
// its own that nothing can cut short) in a child process, so that it ends
// by the limit or a stop signal whatever the call does.
#pragma once

#include <functional>

#include "platform/printer/printer.h"

namespace platform {

// Runs work in a child process and gives its answer (0 to 255). The child is
// killed at the limit's deadline or as soon as stop_requested is true; the
// result is then false. work runs with the stop signals and crash signals at
// their default actions and SIGPIPE ignored, and must not touch the
// terminal.
bool run_bounded(const SpoolerLimit& limit,
                 const std::function<int()>& work,
                 int& answer);

}  // namespace platform
