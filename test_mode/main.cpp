/*
 * Hands the test program to the terminal backend to run.
 */
#include "platform/terminal/terminal_main.h"
#include "test_mode/zeb_r.h"

int main() {
  return platform::run_on_terminal(test_mode::run);
}
