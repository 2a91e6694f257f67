// The printer as a module that Score & Analysis loads when it first needs
// it, so that no program pays for the spooler's client library at start-up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/printer/printer.h"

extern "C" int zeb_printer_status_byte(int64_t deadline_ms,
                                       bool (*stop_requested)()) {
  return platform::printer_status_byte({deadline_ms, stop_requested});
}

extern "C" int zeb_print_text_job(const char* title,
                                  const char* bytes,
                                  size_t size,
                                  int64_t deadline_ms,
                                  bool (*stop_requested)()) {
  return static_cast<int>(platform::print_text_job(
      title, std::string(bytes, size), {deadline_ms, stop_requested}));
}
