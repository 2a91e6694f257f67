#include "menu/menu.h"
#include "platform/graphics/chafa_display.h"
#include "platform/terminal/terminal_main.h"

int main() {
  // The menu alone shows the logo picture; libchafa, for a terminal that
  // can show it in pixels, comes with the module it loads then.
  static graphics::ChafaDisplay logo(&graphics::kModulePixelCodec);
  platform::install_picture_display(&logo);
  return platform::run_on_terminal(menu::run);
}
