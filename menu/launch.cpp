/*
 * Starts programs by option number, which indexes kOptions directly and so must be 0 to 5.
 */
#include "menu/launch.h"

#include "menu/menu_options.h"
#include "windows/program_launch.h"

namespace menu {

std::string program_path(int option) {
  return sibling_path(kOptions[option].program);
}

void start_option(int option) {
  RUN_SIBLING(kOptions[option].program, "");
}

}  // namespace menu
