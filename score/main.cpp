#include "platform/printer/printer_loader.h"
#include "platform/terminal/terminal_main.h"
#include "score/zeb_rs.h"

int main() {
  // The only program that prints; it loads the printer when it first needs
  // it.
  static const platform::Printer printer = {
      platform::loaded_printer_status_byte, platform::loaded_print_text_job};
  return platform::run_on_terminal(score::run, &printer);
}
