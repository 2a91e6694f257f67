// Drawing the menu window: status, student, the six options and the marks of
// the available ones.
#pragma once

#include "formats/score_file.h"
#include "menu/menu_layout.h"

namespace menu {

// Window 0's title for the test in the current folder, " ZEB READING MENU
// : TEST #N " with N from the folder's zr_test.dat (1 without one). Read
// at start-up; the window borrows the text, which lives to the end.
void set_menu_title();

// Clears the screen and shows window 0 with the title, the record's name
// and the layout's status text and marks.
void draw_menu(const ScoreRecord& record, const MenuLayout& layout);

}  // namespace menu
