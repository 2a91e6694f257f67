// Until a print spooler is wired in, the printer reports ready and prints
// nothing.
#include "platform/printer/printer.h"

namespace platform {

int printer_status_byte() {
  return 128 | 16;
}

void print_text_job(const std::string&, const std::string&) {}

}  // namespace platform
