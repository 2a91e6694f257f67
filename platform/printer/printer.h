// The machine's printer as the programs see it.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

// How long the spooler may take: every call gives up at the deadline (on
// the steady clock, in ms), or as soon as stop_requested says the program
// has been told to stop.
struct SpoolerLimit {
  int64_t deadline_ms;
  bool (*stop_requested)();
};

// What became of a print job.
enum class JobResult {
  kSent,      // the spooler has it
  kDropped,   // no spooler, no default destination, or the job was refused
  kNoAnswer,  // the spooler did not answer within the limit
};

// Milliseconds on the clock that SpoolerLimit uses; inline, so that a
// program sets its limit without loading the printer module.
inline int64_t spooler_clock_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The parallel-port style status byte: bit 7 (128) not busy, bit 4 (16)
// selected. A spooler that does not answer within the limit is busy.
int printer_status_byte(const SpoolerLimit& limit);
// Sends one job of plain text to the printer.
JobResult print_text_job(const std::string& title,
                         const std::string& bytes,
                         const SpoolerLimit& limit);

}  // namespace platform
