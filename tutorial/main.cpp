/*
 * Hands the tutorial's run function to the terminal layer.
 */
#include "platform/terminal/terminal_main.h"
#include "tutorial/zeb_rt.h"

int main() {
  return platform::run_on_terminal(tutorial::run);
}
