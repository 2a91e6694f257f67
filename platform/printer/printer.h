// The machine's printer as the programs see it.
#pragma once

#include <string>

namespace platform {

// The parallel-port style status byte: bit 7 (128) not busy, bit 4 (16)
// selected.
int printer_status_byte();
// Sends one job of plain text to the printer.
void print_text_job(const std::string& title, const std::string& bytes);

}  // namespace platform
