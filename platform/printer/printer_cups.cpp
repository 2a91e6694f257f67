// The printer is the print spooler's default destination (CUPS). Its state
// is read as a parallel port's status byte, and a report is sent to it as
// one job of plain text.
#include <cups/cups.h>

#include <cstring>

#include "platform/printer/printer.h"

namespace platform {
namespace {

constexpr int kNotBusy = 128;
constexpr int kSelected = 16;

// The destination the spooler prints on by default, or nullptr when there is
// no reachable spooler or it has no default. Free with cupsFreeDests.
cups_dest_t* default_destination() {
  return cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
}

bool option_is(const cups_dest_t* dest, const char* name, const char* value) {
  const char* actual = cupsGetOption(name, dest->num_options, dest->options);
  return actual != nullptr && std::strcmp(actual, value) == 0;
}

}  // namespace

int printer_status_byte() {
  cups_dest_t* dest = default_destination();
  if (dest == nullptr) {
    // Nothing to print on: an idle printer that is off line.
    return kNotBusy;
  }
  // IPP printer-state 5 is "stopped" (cupsdisable, a paused queue).
  bool busy = option_is(dest, "printer-state", "5") ||
              option_is(dest, "printer-is-accepting-jobs", "false");
  cupsFreeDests(1, dest);
  return busy ? kSelected : kNotBusy | kSelected;
}

void print_text_job(const std::string& title, const std::string& bytes) {
  cups_dest_t* dest = default_destination();
  if (dest == nullptr) {
    return;
  }
  // As with a parallel port after its status check, a spooler that refuses
  // the job now is not asked why: the report is simply not printed.
  int job =
      cupsCreateJob(CUPS_HTTP_DEFAULT, dest->name, title.c_str(), 0, nullptr);
  if (job > 0 &&
      cupsStartDocument(CUPS_HTTP_DEFAULT, dest->name, job, title.c_str(),
                        CUPS_FORMAT_TEXT, 1) == HTTP_STATUS_CONTINUE) {
    cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size());
    cupsFinishDocument(CUPS_HTTP_DEFAULT, dest->name);
  }
  cupsFreeDests(1, dest);
}

}  // namespace platform
