#include "tests/e2e_package/launcher_session.h"

#include <gtest/gtest.h>

#include "tests/e2e/fast_clock.h"

namespace package_test {

e2e::PtyOptions fresh_home(const std::string& home) {
  e2e::PtyOptions options;
  options.cwd = home;
  options.env = e2e::menu_clock_env();
  for (const char* setting :
       {"ZEB_READING_DIR=", "XDG_DATA_HOME=", "LPDEST=", "PRINTER="}) {
    options.env.push_back(setting);
  }
  options.env.push_back("HOME=" + home);
  return options;
}

int open_menu_and_leave(e2e::Pty& pty, std::string* menu_screen) {
  if (!pty.wait_for_text("<SPACE BAR> START", e2e::kTitleWaitMs)) {
    ADD_FAILURE() << "no title screen:\n" << pty.dump();
    return -1;
  }
  pty.type(" ");
  if (!pty.wait_for_text("STATUS:")) {
    ADD_FAILURE() << "no menu:\n" << pty.dump();
    return -1;
  }
  if (menu_screen != nullptr) {
    *menu_screen = pty.dump();
  }
  pty.press(e2e::Key::kEsc);
  int code = pty.wait_exit();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
  return code;
}

std::string default_folder(const std::string& home) {
  return home + "/.local/share/zeb-reading";
}

}  // namespace package_test
