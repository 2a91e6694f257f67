// The menu run in-process on the memory backend, in a fresh folder holding
// the menu's help file and a score file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "formats/score_file.h"
#include "menu/menu.h"
#include "platform/memory_backend.h"
#include "tests/support/score_files.h"
#include "tests/support/temp_dir.h"
#include "windows/windows.h"

namespace menu_test {

// A score file as the writers leave it, with the given name and status.
inline std::string score_file(const std::string& name, int status) {
  return testing_support::score_file_text({"", 1500, status, 99, name});
}

// Screen position of an option's line and of the mark inside its brackets.
inline int screen_row(int option) {
  return 6 + 2 * option;
}
constexpr int kMarkCol = 25;

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.copy_data("menu1.hlp");
    dir.write(kScoreFileName, score_file("Ann Lee", 0));
    screen.dir = "/opt/zeb/bin";
  }
  void TearDown() override { reset_windows(); }

  void write_status(int status) {
    dir.write(kScoreFileName, score_file("Ann Lee", status));
  }
  int run() { return platform::run_to_exit(menu::run); }
  // Runs until the script is used up and the program waits for a key.
  void run_until_waiting() { EXPECT_THROW(menu::run(), platform::ScriptEnded); }
  // Space past the title screen.
  MenuTest& past_title() {
    screen.key(keys::kSpace);
    return *this;
  }
  bool menu_shown() const { return screen.find_row("STATUS:  ") == 2; }
  // The option whose brackets hold the X, or -1.
  int marked_option() const {
    int found = -1;
    for (int option = 0; option < 6; ++option) {
      if (screen.char_at(screen_row(option), kMarkCol) == 'X') {
        EXPECT_EQ(found, -1) << "two marks";
        found = option;
      }
    }
    return found;
  }

  platform::MemoryBackend screen;
  testing_support::TempDir dir;
};

}  // namespace menu_test
