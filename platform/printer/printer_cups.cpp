// The printer is the print spooler's default destination (CUPS). Its state
// is read as a parallel port's status byte, and a report is sent to it as
// one job of plain text.
//
// Every call goes through a connection of this module's own, never the
// library's default one, which waits a minute or more for a silent server:
// the connection is made in slices of at most kSliceMs, and each wait for an
// answer is cut into ticks of kTickSeconds after which the limit decides
// whether to wait on. The library still has short waits of its own (a
// second after a request is sent), so the calls run in a child process that
// is ended at the limit or at once on a stop signal.
#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/printer/bounded_call.h"
#include "platform/printer/printer.h"

namespace platform {
namespace {

constexpr int kSliceMs = 250;
constexpr double kTickSeconds = 0.1;

bool option_is(const cups_dest_t* dest, const char* name, const char* value) {
  const char* actual = cupsGetOption(name, dest->num_options, dest->options);
  return actual != nullptr && std::strcmp(actual, value) == 0;
}

// One connection to the spooler under a limit. gave_up() tells a spooler
// that did not answer in time from one that is not there at all.
class Spooler {
 public:
  explicit Spooler(const SpoolerLimit& limit) : limit_(limit) { connect(); }
  ~Spooler() {
    if (http_ != nullptr) {
      httpClose(http_);
    }
  }
  Spooler(const Spooler&) = delete;
  Spooler& operator=(const Spooler&) = delete;

  http_t* http() const { return http_; }
  bool gave_up() const { return gave_up_; }

  // The destination the spooler prints on by default, or nullptr. Free with
  // cupsFreeDests.
  cups_dest_t* default_destination() {
    if (http_ == nullptr) {
      return nullptr;
    }
    return cupsGetNamedDest(http_, nullptr, nullptr);
  }

 private:
  bool out_of_time() {
    if (limit_.stop_requested() || steady_ms() >= limit_.deadline_ms) {
      gave_up_ = true;
    }
    return gave_up_;
  }

  // Asked by the library each time a tick passes without an answer: 1 to
  // wait on, 0 to give up the request.
  static int keep_waiting(http_t*, void* self) {
    return static_cast<Spooler*>(self)->out_of_time() ? 0 : 1;
  }

  void connect() {
    // A slice that ends early is an answer (refused, no socket): no spooler.
    while (!out_of_time()) {
      int64_t started = steady_ms();
      int slice = static_cast<int>(
          std::min<int64_t>(kSliceMs, limit_.deadline_ms - started));
      http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                           cupsEncryption(), 1, slice, nullptr);
      if (http_ != nullptr) {
        httpSetTimeout(http_, kTickSeconds, keep_waiting, this);
        return;
      }
      if (steady_ms() - started < slice) {
        return;
      }
    }
  }

  SpoolerLimit limit_;
  http_t* http_ = nullptr;
  bool gave_up_ = false;
};

bool never() {
  return false;
}

int status_now(const SpoolerLimit& limit) {
  Spooler spooler(limit);
  cups_dest_t* dest = spooler.default_destination();
  if (dest == nullptr) {
    // A spooler that keeps the printer waiting is busy; nothing to print
    // on at all is an idle printer that is off line.
    return spooler.gave_up() ? kPrinterSelected : kPrinterNotBusy;
  }
  // IPP printer-state 5 is "stopped" (cupsdisable, a paused queue).
  bool busy = option_is(dest, "printer-state", "5") ||
              option_is(dest, "printer-is-accepting-jobs", "false");
  cupsFreeDests(1, dest);
  return (busy || spooler.gave_up()) ? kPrinterSelected
                                     : kPrinterNotBusy | kPrinterSelected;
}

JobResult send_job(const std::string& title,
                   const std::string& bytes,
                   const SpoolerLimit& limit) {
  Spooler spooler(limit);
  cups_dest_t* dest = spooler.default_destination();
  if (dest == nullptr) {
    return spooler.gave_up() ? JobResult::kNoAnswer : JobResult::kDropped;
  }
  // As with a parallel port after its status check, a spooler that refuses
  // the job now is not asked why: the report is simply not printed.
  bool sent = false;
  int job =
      cupsCreateJob(spooler.http(), dest->name, title.c_str(), 0, nullptr);
  if (job > 0 &&
      cupsStartDocument(spooler.http(), dest->name, job, title.c_str(),
                        CUPS_FORMAT_TEXT, 1) == HTTP_STATUS_CONTINUE) {
    sent = cupsWriteRequestData(spooler.http(), bytes.data(), bytes.size()) ==
               HTTP_STATUS_CONTINUE &&
           cupsFinishDocument(spooler.http(), dest->name) == IPP_STATUS_OK;
  }
  cupsFreeDests(1, dest);
  if (spooler.gave_up()) {
    return JobResult::kNoAnswer;
  }
  return sent ? JobResult::kSent : JobResult::kDropped;
}

}  // namespace

int printer_status_byte(const SpoolerLimit& limit) {
  // The child watches the deadline itself; the stop is this process's.
  SpoolerLimit own = {limit.deadline_ms, never};
  int answer = 0;
  if (!run_bounded(
          limit, [&] { return status_now(own); }, answer)) {
    return kPrinterSelected;  // no answer in time: busy
  }
  return answer;
}

JobResult print_text_job(const std::string& title,
                         const std::string& bytes,
                         const SpoolerLimit& limit) {
  SpoolerLimit own = {limit.deadline_ms, never};
  int answer = 0;
  if (!run_bounded(
          limit, [&] { return static_cast<int>(send_job(title, bytes, own)); },
          answer)) {
    return JobResult::kNoAnswer;
  }
  return static_cast<JobResult>(answer);
}

}  // namespace platform
