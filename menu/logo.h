// The logo picture shown once before the title screen, where the display can
// show its graphics mode.
#pragma once

namespace menu {

constexpr char kLogoFileName[] = "zeblogo.pic";

// 1 when the display can show the logo picture's graphics mode, else 0.
int graphics_test();

// Shows the logo picture for 5 to 6 seconds and returns; keys typed
// meanwhile stay queued. FATAL 7 when the file does not open or is no
// regular file.
void DISPLAY();

}  // namespace menu
