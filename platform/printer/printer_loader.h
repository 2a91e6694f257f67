// The printer module (zeb_printer.so, beside the programs), loaded the first
// time the printer is asked for.
#pragma once

#include <string>

#include "platform/printer/printer.h"

namespace platform {

// As printer_status_byte and print_text_job. Without the module, or when
// it cannot be loaded, the printer is not selected and takes no job.
int loaded_printer_status_byte(const SpoolerLimit& limit);
JobResult loaded_print_text_job(const std::string& title,
                                const std::string& bytes,
                                const SpoolerLimit& limit);

}  // namespace platform
