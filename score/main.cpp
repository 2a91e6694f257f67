#include "platform/terminal/terminal_main.h"
#include "score/zeb_rs.h"

int main() {
  return platform::run_on_terminal(score::run);
}
