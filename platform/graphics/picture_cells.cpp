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

// The most common pixel value in a rectangle of the cell, and how many of
// its pixels have another.
struct Part {
  int value;
  int misses;
};

Part part_of(const int (&values)[kCellHeight][kCellWidth],
             int top,
             int left,
             int bottom,
             int right) {
  int counts[4] = {};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      ++counts[values[y][x]];
    }
  }
  int best = 0;
  for (int v = 1; v < 4; ++v) {
    if (counts[v] > counts[best]) {
      best = v;
    }
  }
  return {best, (bottom - top) * (right - left) - counts[best]};
}

void put(uint8_t* cell, uint8_t code, int fg, int bg) {
  cell[0] = code;
  cell[1] = static_cast<uint8_t>(bg << 4 | fg);
}

}  // namespace

void picture_cells(const uint8_t* picture, int background, uint8_t* cells) {
  for (int row = 0; row < platform::kRows; ++row) {
    for (int col = 0; col < platform::kCols; ++col) {
      int values[kCellHeight][kCellWidth];
      for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
          values[y][x] =
              pixel_value(picture, col * kCellWidth + x, row * kCellHeight + y);
        }
      }
      Part whole = part_of(values, 0, 0, kCellHeight, kCellWidth);
      Part top = part_of(values, 0, 0, kCellHeight / 2, kCellWidth);
      Part bottom =
          part_of(values, kCellHeight / 2, 0, kCellHeight, kCellWidth);
      Part left = part_of(values, 0, 0, kCellHeight, kCellWidth / 2);
      Part right = part_of(values, 0, kCellWidth / 2, kCellHeight, kCellWidth);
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
