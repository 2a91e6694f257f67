#include "menu/menu_screen.h"

#include <cstdio>

#include "formats/test_number.h"
#include "windows/windows.h"

namespace menu {
namespace {

// Room for the title of a two-digit test number.
char title[32] = " ZEB READING MENU : TEST #1 ";

}  // namespace

void set_menu_title() {
  std::snprintf(title, sizeof title, " ZEB READING MENU : TEST #%d ",
                read_test_number(kTestFileName));
}

void draw_menu(const ScoreRecord& record, const MenuLayout& layout) {
  CLEAR_SCREEN();
  SET_CURSOR(0, 0);
  MAKE_WINDOW(win::kFrame, title, 0, 0, 24, 78, 1);
  DISPLAY_WINDOW(win::kFrame, FRAME_SINGLE);
  CLEAR_WINDOW(win::kFrame);
  WINDOW_XY(win::kFrame, 1, 0);
  WINDOW_PUTS(win::kFrame, "STATUS:  ", attr::kLabel);
  WINDOW_XY(win::kFrame, 1, 9);
  WINDOW_PUTS(win::kFrame, layout.status_text, attr::kValue);
  WINDOW_XY(win::kFrame, 3, 0);
  WINDOW_PUTS(win::kFrame, "STUDENT: ", attr::kLabel);
  WINDOW_XY(win::kFrame, 3, 9);
  // The name is the student's own text: colour marks in it are shown.
  WINDOW_PUTS_PLAIN(win::kFrame, record.name, attr::kValue);
  for (int option = 0; option < kOptionCount; ++option) {
    WINDOW_XY(win::kFrame, option_row(option), 22);
    WINDOW_PUTS(win::kFrame, kOptions[option].line, attr::kLabel);
  }
  // The brackets cover the asterisks of the options the status allows.
  for (int k = 0; k < layout.count; ++k) {
    WINDOW_XY(win::kFrame, layout.rows[k], 23);
    WINDOW_PUTS(win::kFrame, "[ ]", attr::kLabel);
  }
}

}  // namespace menu
