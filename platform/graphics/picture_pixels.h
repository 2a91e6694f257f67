// Reading mode 4's picture memory: which byte and bits hold a pixel, and the
// colours the pixel values show in.
#pragma once

#include <cstdint>
#include <vector>

namespace graphics {

// The pixel value 0 to 3 at column x (0 to 319) and row y (0 to 199): even
// rows from byte 0, odd rows from byte 8192, 80 bytes a row, four pixels a
// byte with the leftmost in the two highest bits.
int pixel_value(const uint8_t* picture, int x, int y);
// The byte of the picture memory that holds the pixel.
int pixel_byte(int x, int y);

// The PC colour (0 to 15) of a pixel value: 0 the background colour, 1 to 3
// the default palette's cyan, magenta and white.
int pixel_colour(int value, int background);

// The 0xRRGGBB of a PC colour as the colour graphics adapter shows it.
uint32_t pc_rgb(int colour);

// The picture as 320x200 RGBA pixels, row after row, alpha 255.
std::vector<uint8_t> picture_rgba(const uint8_t* picture, int background);

}  // namespace graphics
