/*
 * Opens shared libraries by a path built from the program's folder and looks up symbols in them.
 */
#include "platform/module_beside.h"

#include <dlfcn.h>

#include <string>

#include "platform/platform.h"

namespace platform {

void* open_module_beside_program(const char* name) {
  std::string path = backend().program_dir() + "/" + name;
  return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* module_symbol(void* module, const char* name) {
  // On Linux dlsym takes a null handle as RTLD_DEFAULT and would search the whole program.
  return module != nullptr ? dlsym(module, name) : nullptr;
}

}  // namespace platform
