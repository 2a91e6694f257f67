/*
 * Locates the running program, derives the installed places from its folder and makes the result
 * of run the exit status.
 */
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "launcher/launcher.h"

namespace {

// The folder of the running program file.
std::string own_folder() {
  char path[PATH_MAX];
  // readlink adds no terminating null, so the string takes its length from size; a failure ends up
  // as ".".
  ssize_t size = ::readlink("/proc/self/exe", path, sizeof path - 1);
  std::string file = size > 0 ? std::string(path, size) : "";
  size_t slash = file.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : file.substr(0, slash);
}

const char* get_env(const char* name) {
  return std::getenv(name);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return launcher::run(args, launcher::installed_places(own_folder()), get_env,
                       std::cout, std::cerr);
}
