// The title screen shown once before the first menu.
#pragma once

namespace menu {

// The credit lines and the start prompt; returns on Space, ends the program
// with EXIT_TITLE_ESC on Esc.
void title_screen();

// Shows the start prompt on the inner row after `row` and waits for Space;
// Esc ends the program, every other key is ignored.
void TITLE_WAIT(int row);

}  // namespace menu
