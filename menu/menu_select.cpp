#include "menu/menu_select.h"

#include <cctype>

#include "windows/windows.h"

namespace menu {
namespace {

constexpr int kMarkColumn = 24;  // inside the brackets

void put_mark(const MenuLayout& layout,
              int selection,
              const char* mark,
              int attribute) {
  WINDOW_XY(0, layout.rows[selection], kMarkColumn);
  WINDOW_PUTS(0, mark, attribute);
}

}  // namespace

void MENU_HELP(const HelpBuffer& help) {
  SHOW_HELP_PAGE(help, 0, kMenuHelpViewer);
}

int MENU_SELECT(int key_row, const HelpBuffer& help, const MenuLayout& layout) {
  WINDOW_XY(0, key_row + 1, 0);
  WINDOW_PUTS(0, "                              \n", 7);
  WINDOW_PUTS(0, " <ESC> EXIT :  <F1> HELP      \n", 7);
  int selection = 0;
  put_mark(layout, selection, "X", 3);
  for (;;) {
    int key = WINDOW_GETCHE(0);
    put_mark(layout, selection, " ", 7);
    int c = keys::character(key);
    if (c != 0) {
      int p = CHAR_POS(layout.letters, std::tolower(c));
      if (p != 0) {
        return p - 1;
      }
      if (c == keys::kEnter) {
        return selection;
      }
      if (c == keys::kEsc) {
        return -99;
      }
      if (c == keys::kSpace) {
        ++selection;
      }
    } else {
      switch (keys::scan_code(key)) {
        case keys::kF1:
          MENU_HELP(help);
          break;
        case keys::kUp:
          --selection;
          break;
        case keys::kDown:
          ++selection;
          break;
        default:
          break;
      }
    }
    if (selection == layout.count) {
      selection = 0;
    } else if (selection < 0) {
      selection = layout.count - 1;
    }
    put_mark(layout, selection, "X", 3);
  }
}

}  // namespace menu
