#include "menu/menu.h"
#include "platform/graphics/chafa_display.h"
#include "platform/terminal/terminal_main.h"

int main() {
  // The menu alone shows the logo picture, so it alone carries libchafa.
  static graphics::ChafaDisplay logo(graphics::terminal_protocol());
  platform::install_picture_display(&logo);
  return platform::run_on_terminal(menu::run);
}
