/*
 * Stands in for the terminal by playing a queue of keys, waits and signals against a clock that
 * moves only when told to. Tests fill the queue and the program drains it through wait_key and
 * take_key, while output, jobs, sleeps and started programs are recorded. Ending the program
 * becomes an exception, which run_to_exit turns back into an exit code.
 */
#include "platform/memory_backend.h"

#include <cerrno>

namespace platform {

MemoryBackend::MemoryBackend() {
  install(this);
}

MemoryBackend::~MemoryBackend() {
  // Another backend may have been installed since; that one stays.
  if (installed_backend() == this) {
    install(nullptr);
  }
}

MemoryBackend& MemoryBackend::key(int code) {
  script_.push_back({Step::kKey, code});
  return *this;
}

MemoryBackend& MemoryBackend::keys(const std::string& characters) {
  // Unsigned, so that code page 437 characters above 127 stay positive: byte 0xC4 becomes key 196,
  // not -60.
  for (unsigned char c : characters) {
    key(c);
  }
  return *this;
}

MemoryBackend& MemoryBackend::wait_ms(int64_t ms) {
  script_.push_back({Step::kWait, ms});
  return *this;
}

MemoryBackend& MemoryBackend::signal(int number) {
  script_.push_back({Step::kSignal, number});
  return *this;
}

std::string MemoryBackend::row_text(int row) const {
  return text_at(row, 0, kCols);
}

std::string MemoryBackend::text_at(int row, int col, int length) const {
  std::string text;
  for (int i = 0; i < length && col + i < kCols; ++i) {
    text += static_cast<char>(char_at(row, col + i));
  }
  return text;
}

int MemoryBackend::char_at(int row, int col) const {
  // Two bytes a cell, the character first: row 1, column 2 is at (80 + 2) * 2 = 164.
  return screen_base()[(row * kCols + col) * 2];
}

int MemoryBackend::attr_at(int row, int col) const {
  return screen_base()[(row * kCols + col) * 2 + 1];
}

int MemoryBackend::find_row(const std::string& text) const {
  for (int row = 0; row < kRows; ++row) {
    if (row_text(row).find(text) != std::string::npos) {
      return row;
    }
  }
  return -1;
}

void MemoryBackend::set_cursor(int row, int col) {
  cursor_row = row;
  cursor_col = col;
}

void MemoryBackend::set_cursor_shape(int start_line, int end_line) {
  cursor_start = start_line;
  cursor_end = end_line;
}

bool MemoryBackend::wait_key(int timeout_ms) {
  int64_t left = timeout_ms;
  while (!script_.empty()) {
    Entry& entry = script_.front();
    if (entry.step == Step::kKey) {
      // The key stays in the queue until take_key removes it.
      return true;
    }
    if (entry.step == Step::kSignal) {
      pending_signal_ = static_cast<int>(entry.value);
      script_.pop_front();
      return false;
    }
    // Time passes with no key.
    if (timeout_ms < 0 || entry.value <= left) {
      // The entry is read before pop_front, which ends the reference to it.
      clock_ms += entry.value;
      left -= entry.value;
      script_.pop_front();
      continue;
    }
    // The wait outlasts the timeout, so its rest stays queued. With a wait of 250 and timeouts of
    // 100, two calls return false and leave 150, then 50; the third uses up the 50 and goes on to
    // the next entry.
    clock_ms += left;
    entry.value -= left;
    return false;
  }
  // A mere poll finds no key; a real wait could never end once the script is empty.
  if (timeout_ms == 0) {
    return false;
  }
  throw ScriptEnded{};
}

void MemoryBackend::sleep_ms(int ms) {
  // Keys in the script stay queued; only the clock moves on.
  slept.push_back({ms, std::string(reinterpret_cast<const char*>(screen_base()),
                                   kScreenBytes)});
  clock_ms += ms;
}

// Call only after wait_key has returned true: the front entry is taken as a key without a look at
// its kind.
int MemoryBackend::take_key() {
  int code = static_cast<int>(script_.front().value);
  script_.pop_front();
  return code;
}

int MemoryBackend::stop_signal() {
  // Reading does not clear the signal; end_by_signal does.
  return pending_signal_;
}

void MemoryBackend::write_stdout(const char* text, size_t size) {
  out.append(text, size);
}

void MemoryBackend::exit_program(int code) {
  throw ProgramExit{code};
}

void MemoryBackend::end_by_signal(int signal) {
  pending_signal_ = 0;
  // The shell's convention for a program ended by a signal: signal 2 gives 130.
  throw ProgramExit{128 + signal};
}

ProgramResult MemoryBackend::run_program(const std::string& path,
                                         const std::string& folder) {
  // Recorded before the outcome is known, so failed starts are listed too.
  started.push_back(path);
  started_in.push_back(folder);
  if (runner) {
    return runner(path);
  }
  ProgramResult result;
  result.error = ENOENT;
  return result;
}

bool MemoryBackend::print_job(const std::string& title,
                              const std::string& bytes) {
  if (!printer_answers) {
    return false;
  }
  jobs.push_back({title, bytes});
  return true;
}

// Catches ProgramExit alone; ScriptEnded passes through to the test.
int run_to_exit(const std::function<void()>& program) {
  try {
    program();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  return -1000;  // the routine returned without ending the program
}

}  // namespace platform
