#include "windows/program_launch.h"

#include <cerrno>
#include <cstring>

#include "platform/platform.h"
#include "windows/fatal.h"
#include "windows/screen.h"
#include "windows/terms.h"

namespace {

constexpr int kListingLines = 25;

std::string without_exe(const char* name) {
  std::string program = name;
  const std::string suffix = ".exe";
  if (program.size() > suffix.size() &&
      program.compare(program.size() - suffix.size(), suffix.size(), suffix) ==
          0) {
    program.erase(program.size() - suffix.size());
  }
  return program;
}

[[noreturn]] void list_start_error(int error) {
  std::string line = std::strerror(error);
  line += '\n';
  list_error(line.data(), static_cast<int>(line.size()), kListingLines);
}

}  // namespace

std::string sibling_path(const char* name) {
  std::string dir = platform::backend().program_dir();
  // Only an absolute folder is the program's own; a relative one would be
  // looked up from the current directory, the student's folder.
  if (dir.empty() || dir[0] != '/') {
    return "";
  }
  if (dir.back() != '/') {
    dir += '/';
  }
  return dir + without_exe(name);
}

void RUN_SIBLING(const char* name, const std::string& folder) {
  std::string path = sibling_path(name);
  if (path.empty()) {
    // Without the program's own folder there is nowhere safe to look: as
    // for a missing program file.
    list_start_error(ENOENT);
  }
  platform::ProgramResult result =
      platform::backend().run_program(path, folder);
  if (!result.started) {
    list_start_error(result.error);
  }
  if (result.signal != 0) {
    // A crash leaves no listing of its own: say which program ended how.
    std::string line = without_exe(name) + " ended unexpectedly (" +
                       strsignal(result.signal) + "). Press a key.";
    SCREEN_PUTS(0, 0, line.c_str(), attr::kNormal);
  }
  if (result.signal != 0 || result.exit_status == EXIT_FATAL) {
    platform::get_key();
  }
}
