// A 320x200 drawing of pixel values 0 to 3 for the logo tool, with the few
// shapes the logo needs and the packing into mode 4's picture memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace logo {

constexpr int kWidth = platform::kPictureWidth;
constexpr int kHeight = platform::kPictureHeight;

class Canvas {
 public:
  Canvas() : pixels_(kWidth * kHeight, 0) {}

  int at(int x, int y) const { return pixels_[y * kWidth + x]; }
  // Outside the picture nothing is drawn.
  void set(int x, int y, int value);
  void fill_rect(int x, int y, int width, int height, int value);
  // A column of pixels from y_top to y_bottom inclusive.
  void fill_column(int x, int y_top, int y_bottom, int value);
  // Text in the block font, each font dot scale_x by scale_y pixels, letters
  // `gap` pixels apart.
  void text(int x,
            int y,
            const std::string& letters,
            int scale_x,
            int scale_y,
            int gap,
            int value);
  // The width text() covers.
  static int text_width(const std::string& letters, int scale_x, int gap);

  // The 16384 bytes of mode 4's picture memory: even rows from byte 0, odd
  // rows from byte 8192, the gaps after each block 0.
  std::vector<uint8_t> picture() const;

 private:
  std::vector<uint8_t> pixels_;
};

}  // namespace logo
