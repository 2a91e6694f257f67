#include "platform/graphics/picture_cells.h"

#include "platform/graphics/picture_pixels.h"
#include "platform/picture.h"
#include "platform/platform.h"

namespace graphics {
namespace {

// Code page 437's block characters that split a cell in two.
constexpr uint8_t kUpperHalf = 223, kLowerHalf = 220;
constexpr uint8_t kLeftHalf = 221, kRightHalf = 222;
constexpr uint8_t kFullBlock = 219;

// Pixels a cell covers: 320x200 over 80x25.
constexpr int kCellWidth = platform::kPictureWidth / platform::kCols;
constexpr int kCellHeight = platform::kPictureHeight / platform::kRows;

// How many pixels of each value a part of the cell holds, the most common
// value, and how many pixels have another.
struct Part {
  int counts[4];
  int value;
  int misses;
};

Part part_of(const int (&a)[4], const int (&b)[4]) {
  Part part = {{a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]}, 0, 0};
  int total = 0;
  for (int v = 0; v < 4; ++v) {
    total += part.counts[v];
    if (part.counts[v] > part.counts[part.value]) {
      part.value = v;
    }
  }
  part.misses = total - part.counts[part.value];
  return part;
}

void put(uint8_t* cell, uint8_t code, int fg, int bg) {
  cell[0] = code;
  cell[1] = static_cast<uint8_t>(bg << 4 | fg);
}

}  // namespace

void picture_cells(const uint8_t* picture, int background, uint8_t* cells) {
  for (int row = 0; row < platform::kRows; ++row) {
    for (int col = 0; col < platform::kCols; ++col) {
      // Pixel counts of the four quarters: a cell's row of four pixels is
      // one byte of the picture memory, the leftmost in the highest bits.
      int quarter[4][4] = {};
      for (int y = 0; y < kCellHeight; ++y) {
        uint8_t byte =
            picture[pixel_byte(col * kCellWidth, row * kCellHeight + y)];
        for (int x = 0; x < kCellWidth; ++x) {
          int value = byte >> (6 - 2 * x) & 3;
          ++quarter[(y >= kCellHeight / 2) * 2 + (x >= kCellWidth / 2)][value];
        }
      }
      Part top = part_of(quarter[0], quarter[1]);
      Part bottom = part_of(quarter[2], quarter[3]);
      Part left = part_of(quarter[0], quarter[2]);
      Part right = part_of(quarter[1], quarter[3]);
      Part whole = part_of(top.counts, bottom.counts);
      int split_rows = top.misses + bottom.misses;
      int split_cols = left.misses + right.misses;
      uint8_t* cell = cells + (row * platform::kCols + col) * 2;
      // A background colour with the intensity bit would blink: the bright
      // colour goes to the foreground with the other half's block.
      auto halves = [&](uint8_t code, uint8_t other, int a, int b) {
        int fg = pixel_colour(a, background);
        int bg = pixel_colour(b, background);
        if (bg >= 8 && fg < 8) {
          put(cell, other, bg, fg);
        } else {
          put(cell, code, fg, bg);
        }
      };
      if (whole.misses <= split_rows && whole.misses <= split_cols) {
        int colour = pixel_colour(whole.value, background);
        if (colour >= 8) {
          put(cell, kFullBlock, colour, colour & 7);
        } else {
          put(cell, ' ', colour, colour);
        }
      } else if (split_rows <= split_cols) {
        halves(kUpperHalf, kLowerHalf, top.value, bottom.value);
      } else {
        halves(kLeftHalf, kRightHalf, left.value, right.value);
      }
    }
  }
}

}  // namespace graphics
