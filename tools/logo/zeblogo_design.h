// The design of the package's logo picture, zeblogo.pic: the title in large
// letters over an open book, in the four colours of mode 4.
#pragma once

#include "tools/logo/logo_canvas.h"

namespace logo {

// Pixel values: 0 the background (blue), 1 cyan, 2 magenta, 3 white.
enum Colour { kBackground = 0, kCyan = 1, kMagenta = 2, kWhite = 3 };

Canvas draw_zeblogo();

}  // namespace logo
