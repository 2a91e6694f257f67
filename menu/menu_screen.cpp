#include "menu/menu_screen.h"

#include <cstdio>

#include "content/test_number.h"
#include "windows/windows.h"

namespace menu {
namespace {

// Room for the title of a two-digit test number.
char title[32] = " ZEB READING MENU : TEST #1 ";

}  // namespace

void SET_MENU_TITLE() {
  std::snprintf(title, sizeof title, " ZEB READING MENU : TEST #%d ",
                read_test_number(kTestFileName));
}

void DRAW_MENU(const ScoreRecord& record, const MenuLayout& layout) {
  CLEAR_SCREEN();
  SET_CURSOR(0, 0);
  MAKE_WINDOW(0, title, 0, 0, 24, 78, 1);
  DISPLAY_WINDOW(0, FRAME_SINGLE);
  CLEAR_WINDOW(0);
  WINDOW_XY(0, 1, 0);
  WINDOW_PUTS(0, "STATUS:  ", 7);
  WINDOW_XY(0, 1, 9);
  WINDOW_PUTS(0, layout.status_text, 3);
  WINDOW_XY(0, 3, 0);
  WINDOW_PUTS(0, "STUDENT: ", 7);
  WINDOW_XY(0, 3, 9);
  // The name is the student's own text: colour marks in it are shown.
  WINDOW_PUTS_PLAIN(0, record.name, 3);
  for (int option = 0; option < kOptionCount; ++option) {
    WINDOW_XY(0, option_row(option), 22);
    WINDOW_PUTS(0, kOptions[option].line, 7);
  }
  // The brackets cover the asterisks of the options the status allows.
  for (int k = 0; k < layout.count; ++k) {
    WINDOW_XY(0, layout.rows[k], 23);
    WINDOW_PUTS(0, "[ ]", 7);
  }
}

}  // namespace menu
