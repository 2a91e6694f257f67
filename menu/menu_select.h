// Choosing an option: letters, Enter, Space, Up, Down and F1 for help.
#pragma once

#include "content/help_file.h"
#include "menu/menu_layout.h"

namespace menu {

// Writes the key lines below key_row and lets the student choose. Returns
// the selection index (0 to layout.count - 1), or kStepQuit (-99) on Esc.
int MENU_SELECT(int key_row, const HelpBuffer& help, const MenuLayout& layout);

// Page 0 of the menu's help file over the menu until the Space bar; window 4
// is made for it and released again.
void MENU_HELP(const HelpBuffer& help);

}  // namespace menu
