/*
 * Runs the chooser on the platform's terminal and returns that runner's result.
 */
#include "pick/pick.h"
#include "platform/terminal/terminal_main.h"

int main() {
  return platform::run_on_terminal(pick::run);
}
