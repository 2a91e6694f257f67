/*
 * Forwards printer calls to functions looked up in a module that is opened on first use. Both
 * calls get their function pointer from module(), which keeps it for later calls, and pass the
 * limit as its two plain fields.
 */
#include "platform/printer/printer_loader.h"

#include "platform/module_beside.h"

namespace platform {
namespace {

constexpr char kModuleName[] = "zeb_printer.so";

using StatusByte = int (*)(int64_t, bool (*)());
using PrintTextJob =
    int (*)(const char*, const char*, size_t, int64_t, bool (*)());

// dlsym checks no types, so the signatures above must match the module's exported functions.
struct Module {
  bool tried = false;
  StatusByte status_byte = nullptr;
  PrintTextJob print_text_job = nullptr;
};

Module& module() {
  static Module loaded;
  if (!loaded.tried) {
    // Set before the attempt, so that a failed load is not repeated; the pointers then stay null.
    loaded.tried = true;
    void* handle = open_module_beside_program(kModuleName);
    loaded.status_byte =
        module_function<StatusByte>(handle, "zeb_printer_status_byte");
    loaded.print_text_job =
        module_function<PrintTextJob>(handle, "zeb_print_text_job");
  }
  return loaded;
}

}  // namespace

int loaded_printer_status_byte(const SpoolerLimit& limit) {
  StatusByte status_byte = module().status_byte;
  return status_byte != nullptr
             ? status_byte(limit.deadline_ms, limit.stop_requested)
             : kPrinterNotBusy;
}

JobResult loaded_print_text_job(const std::string& title,
                                const std::string& bytes,
                                const SpoolerLimit& limit) {
  PrintTextJob print_text_job = module().print_text_job;
  if (print_text_job == nullptr) {
    return JobResult::kDropped;
  }
  // The int carries the enum's value: 0 sent, 1 dropped, 2 no answer.
  return static_cast<JobResult>(print_text_job(title.c_str(), bytes.data(),
                                               bytes.size(), limit.deadline_ms,
                                               limit.stop_requested));
}

}  // namespace platform
