// The machine's printer as the programs see it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/steady_clock.h"

namespace platform {

// How long the spooler may take: every call gives up at the deadline (on
// the steady clock, in ms), or as soon as stop_requested says the program
// has been told to stop.
struct SpoolerLimit {
  int64_t deadline_ms;
  bool (*stop_requested)();
};

// The bits of the parallel-port style status byte.
constexpr int kPrinterNotBusy = 128;
constexpr int kPrinterSelected = 16;

// What became of a print job.
enum class JobResult {
  kSent,      // the spooler has it
  kDropped,   // no spooler, no default destination, or the job was refused
  kNoAnswer,  // the spooler did not answer within the limit
};

// The parallel-port style status byte: bit 7 (128) not busy, bit 4 (16)
// selected. A spooler that does not answer within the limit is busy.
int printer_status_byte(const SpoolerLimit& limit);
// Sends one job of plain text to the printer.
JobResult print_text_job(const std::string& title,
                         const std::string& bytes,
                         const SpoolerLimit& limit);

}  // namespace platform
