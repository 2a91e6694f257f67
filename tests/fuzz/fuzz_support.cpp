/*
 * Gives the fuzz targets a private working folder and a contained run. The first call to either
 * public function makes the folder and moves the process into it, so plain file names land there.
 * A run builds a new backend, lets the two expected exceptions end the code quietly and then
 * resets the windows.
 */
#include "tests/fuzz/fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "windows/windows.h"

namespace fuzz {
namespace {

// Removed when the fuzzer ends.
std::string folder;

void remove_folder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void enter_folder() {
  if (!folder.empty()) {
    return;
  }
  // mkdtemp replaces the six X characters in place, so pattern afterwards holds the real folder
  // name.
  std::string pattern =
      std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
      "/zeb-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) {
    std::perror("zeb fuzz: working folder");
    std::abort();
  }
  // Set only after both calls succeed, because a non-empty name makes later calls return at once.
  folder = pattern;
  std::atexit(remove_folder);
}

}  // namespace

void put_file(const char* name, const uint8_t* data, size_t size) {
  enter_folder();
  int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::perror(name);
    std::abort();
  }
  size_t done = 0;
  // write may take fewer bytes than asked, so the loop goes on from what is done.
  while (done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) {
      std::perror(name);
      std::abort();
    }
    done += static_cast<size_t>(n);
  }
  ::close(fd);
}

void run(const std::function<void(platform::MemoryBackend&)>& code) {
  enter_folder();
  platform::MemoryBackend backend;
  try {
    code(backend);
  } catch (const platform::ProgramExit&) {
    // FATAL: a broken file is told as designed.
  } catch (const platform::ScriptEnded&) {
    // The viewer waits for a key the input did not give.
  }
  reset_windows();
}

}  // namespace fuzz
