/*
 * Drives the launcher through its nested screens, chooser, title and menu, and back out again.
 * Each step waits for its screen's text before the next key is sent, so no key reaches the wrong
 * program. A screen that does not come is recorded as a test failure with a dump, and the caller
 * gets false or -1.
 */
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

bool choose_test(e2e::Pty& pty, int number) {
  if (!pty.wait_for_text("CHOOSE A TEST")) {
    ADD_FAILURE() << "no test chooser:\n" << pty.dump();
    return false;
  }
  pty.type(std::to_string(number));
  // The logo comes before the title, hence the longer wait.
  if (!pty.wait_for_text("<SPACE BAR> START", e2e::kTitleWaitMs)) {
    ADD_FAILURE() << "no title screen:\n" << pty.dump();
    return false;
  }
  return true;
}

int leave_chooser(e2e::Pty& pty) {
  if (!pty.wait_for_text("CHOOSE A TEST")) {
    ADD_FAILURE() << "not back at the test chooser:\n" << pty.dump();
    return -1;
  }
  pty.press(e2e::Key::kEsc);
  int code = pty.wait_exit();
  // Compared only after the exit, when the terminal must be back as it was.
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
  return code;
}

int open_menu_and_leave(e2e::Pty& pty, std::string* menu_screen) {
  if (!choose_test(pty, 1)) {
    return -1;
  }
  pty.type(" ");
  if (!pty.wait_for_text("STATUS:")) {
    ADD_FAILURE() << "no menu:\n" << pty.dump();
    return -1;
  }
  // Taken before Esc, while the menu is still on the screen.
  if (menu_screen != nullptr) {
    *menu_screen = pty.dump();
  }
  pty.press(e2e::Key::kEsc);
  return leave_chooser(pty);
}

std::string default_folder(const std::string& home) {
  return home + "/.local/share/zeb-reading";
}

}  // namespace package_test
