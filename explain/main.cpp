/*
 * Starts the program by handing its run function to the terminal runner.
 */
#include "explain/zeb_rx.h"
#include "platform/terminal/terminal_main.h"

int main() {
  return platform::run_on_terminal(explain_mode::run);
}
