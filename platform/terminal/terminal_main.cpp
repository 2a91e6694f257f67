#include "platform/terminal/terminal_main.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "platform/terminal/terminal_backend.h"

namespace {

terminal::TerminalBackend* running = nullptr;

// The character set of the locale the environment names; when that one is
// not installed but asks for UTF-8, C.UTF-8's, so the glyphs can still be
// shown. Only the character set: numbers and texts stay as the programs
// write them (a decimal point, whatever the language), and the other
// categories are not loaded at every start.
void choose_locale() {
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    return;
  }
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
      continue;
    }
    std::string lower(value);
    for (char& c : lower) {
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower.find("utf-8") != std::string::npos ||
        lower.find("utf8") != std::string::npos) {
      std::setlocale(LC_CTYPE, "C.UTF-8");
    }
    return;
  }
}

// An uncaught exception still gives the terminal back.
[[noreturn]] void on_terminate() {
  if (running != nullptr) {
    running->restore();
  }
  std::abort();
}

}  // namespace

namespace platform {

int run_on_terminal(void (*program)(), const Printer* printer) {
  choose_locale();
  // Static: an exit() from anywhere runs its destructor, which restores
  // the terminal.
  static terminal::TerminalBackend backend;
  backend.set_printer(printer);
  running = &backend;
  std::set_terminate(on_terminate);
  platform::install(&backend);
  program();
  backend.restore();
  return 0;
}

}  // namespace platform
