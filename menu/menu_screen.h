// Drawing the menu window: status, student, the six options and the marks of
// the available ones.
#pragma once

#include "content/score_file.h"
#include "menu/menu_layout.h"

namespace menu {

// Window 0's title; the menu window is made anew on every pass.
constexpr const char* kMenuTitle = " ZEB READING MENU : TEST #1 ";

// Clears the screen and shows window 0 with the record's name and the
// layout's status text and marks.
void DRAW_MENU(const ScoreRecord& record, const MenuLayout& layout);

}  // namespace menu
