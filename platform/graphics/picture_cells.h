// The picture as 80x25 character cells: each cell covers 4x8 pixels and
// takes, of the shapes code page 437 draws in two colours (the whole cell,
// its upper or lower half, its left or right half), the one whose colours
// match the most of its pixels. The picture's four colours and a design on
// a grid of four pixels come out exactly.
#pragma once

#include <cstdint>

namespace graphics {

// Fills the 25x80 (character, attribute) grid with the picture.
void picture_cells(const uint8_t* picture, int background, uint8_t* cells);

}  // namespace graphics
