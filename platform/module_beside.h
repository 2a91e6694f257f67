// A module that a program loads when it first needs it (the printer, the
// logo's pixel protocols), so that no program pays for its libraries at
// start-up.
#pragma once

namespace platform {

// Opens the module `name` from the folder of the running program, never one
// found on a search path; nullptr when it is not there or does not load.
void* open_module_beside_program(const char* name);

// The module's function `name` as a pointer of type F; nullptr when the
// module or the function is missing.
void* module_symbol(void* module, const char* name);
template <typename F>
F module_function(void* module, const char* name) {
  return reinterpret_cast<F>(module_symbol(module, name));
}

}  // namespace platform
