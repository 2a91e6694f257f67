// The printer as a module that Score & Analysis loads when it first needs
// it, so that no program pays for the spooler's client library at start-up.
#include <cstddef>
#include <string>

#include "platform/printer/printer.h"

extern "C" int zeb_printer_status_byte() {
  return platform::printer_status_byte();
}

extern "C" void zeb_print_text_job(const char* title,
                                   const char* bytes,
                                   size_t size) {
  platform::print_text_job(title, std::string(bytes, size));
}
