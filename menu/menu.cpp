#include "menu/menu.h"

#include "content/help_file.h"
#include "content/score_routines.h"
#include "formats/score_file.h"
#include "menu/launch.h"
#include "menu/logo.h"
#include "menu/menu_layout.h"
#include "menu/menu_screen.h"
#include "menu/menu_select.h"
#include "menu/title_screen.h"
#include "windows/windows.h"

namespace menu {
namespace {

constexpr int kKeyRow = 20;

// Set once at start-up: whether the logo picture can be shown.
int logo_flag = 0;

// The menu keeps only the status.
constexpr ScoreFields kMenuScoreFields{
    .line = {nullptr, nullptr, &ScoreRecord::status, nullptr},
    .answers = false};

}  // namespace

void run() {
  reset_windows();
  mark_state = 0;
  SET_CURSOR_SHAPE(0, 0);
  // Before the text-mode check, so that a display without the graphics mode
  // still runs the menu.
  logo_flag = graphics_test();
  START_SCREEN();
  HelpBuffer help(kMenuHelpLines);
  HELP_FILE(help, "menu1.hlp");
  set_menu_title();
  if (logo_flag != 0) {
    DISPLAY();
  }
  title_screen();
  ScoreRecord record{};
  for (;;) {
    // Missing numbers leave the status that the last reading found.
    READ_SCORES(record, kMenuScoreFields);
    MenuLayout layout = layout_for_status(record.status);
    draw_menu(record, layout);
    int selection = MENU_SELECT(kKeyRow, help, layout);
    if (selection == kStepQuit) {
      CLOSE_WINDOW(win::kFrame, 1);
      CLEAR_SCREEN();
      EXIT_PROGRAM(EXIT_NORMAL);
    }
    int option = layout.options[selection];
    CLOSE_WINDOW(win::kFrame, 1);
    start_option(option);
  }
}

}  // namespace menu
