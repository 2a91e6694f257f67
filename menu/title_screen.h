// The title screen shown once before the first menu, and the graphics test
// that decides whether the logo picture comes before it.
#pragma once

namespace menu {

// 1 when the display can show the logo picture's graphics mode, else 0.
int GRAPHICS_TEST();

// The credit lines and the start prompt; returns on Space, ends the program
// with EXIT_TITLE_ESC on Esc.
void TITLE_SCREEN();

// Shows the start prompt on the inner row after `row` and waits for Space;
// Esc ends the program, every other key is ignored.
void TITLE_WAIT(int row);

}  // namespace menu
