// The picture as 80x25 character cells: libchafa picks, for each cell, one of
// the block characters that code page 437 has and two of the PC's 16
// colours, which become the cell's CP437 code and attribute.
#pragma once

#include <cstdint>

namespace graphics {

// The block characters a cell may hold, as Unicode.
extern const char32_t kCellSymbols[];
extern const int kCellSymbolCount;

// Fills the 25x80 (character, attribute) grid with the picture.
void picture_cells(const uint8_t* picture, int background, uint8_t* cells);

}  // namespace graphics
