// Reading mode 4's picture memory: the layout and the colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/picture_pixels.h"
#include "platform/picture.h"

namespace {

// One pixel and its place in the picture memory. A byte holds four pixels, the leftmost in the top
// bits, so shift is 6, 4, 2 or 0. An even row starts at byte y / 2 * 80 and an odd one 8192
// further on: row 199 starts at 8192 + 99 * 80 = 16112.
struct PixelCase {
  const char* what;
  int x, y;
  int byte;   // which byte of the picture memory holds it
  int shift;  // where its two bits stand in that byte
};

// gtest picks this up when it prints the parameter, so a failure shows the case's name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const PixelCase& c) {
  return out << c.what;
}

class PixelLayout : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelLayout, EachPixelHasItsByteAndBits) {
  const PixelCase& c = GetParam();
  EXPECT_EQ(graphics::pixel_byte(c.x, c.y), c.byte);
  // Only the pixel's own two bits decide its value.
  for (int value = 0; value < 4; ++value) {
    std::vector<uint8_t> picture(platform::kPictureBytes, 0);
    picture[c.byte] = static_cast<uint8_t>(value << c.shift);
    EXPECT_EQ(graphics::pixel_value(picture.data(), c.x, c.y), value);
    picture.assign(platform::kPictureBytes, 0xFF);
    // The same value among set bits. Clearing the bits of 3 - value leaves value itself: value 1
    // at shift 4 clears 2 << 4 = 0x20, and bits 5 and 4 of the remaining 0xDF read 01.
    picture[c.byte] = static_cast<uint8_t>(~((3 - value) << c.shift));
    EXPECT_EQ(graphics::pixel_value(picture.data(), c.x, c.y), value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Mode4,
    PixelLayout,
    ::testing::Values(PixelCase{"first pixel of row 0", 0, 0, 0, 6},
                      PixelCase{"last pixel of row 0", 319, 0, 79, 0},
                      PixelCase{"second pixel of row 0", 1, 0, 0, 4},
                      PixelCase{"first pixel of row 1", 0, 1, 8192, 6},
                      PixelCase{"last pixel of row 1", 319, 1, 8271, 0},
                      PixelCase{"first pixel of row 2", 0, 2, 80, 6},
                      PixelCase{"last pixel of row 198", 319, 198, 7999, 0},
                      PixelCase{"first pixel of row 199", 0, 199, 16112, 6},
                      PixelCase{"last pixel of row 199", 319, 199, 16191, 0}));

// Each block's 100 rows take 8000 of its 8192 bytes, so bytes 8000 to 8191 and those from 16192 on
// belong to no pixel. With them all set, every pixel must still show background 1, opaque.
TEST(PictureMemory, TheGapsAfterEachBlockAreNotShown) {
  std::vector<uint8_t> picture(platform::kPictureBytes, 0);
  for (int i = 8000; i < 8192; ++i) {
    picture[i] = 0xFF;
  }
  for (int i = 16192; i < platform::kPictureBytes; ++i) {
    picture[i] = 0xFF;
  }
  std::vector<uint8_t> rgba = graphics::picture_rgba(picture.data(), 1);
  ASSERT_EQ(rgba.size(), 320u * 200u * 4u);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    ASSERT_EQ(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2], 0x0000AA)
        << "pixel " << i / 4;
    ASSERT_EQ(rgba[i + 3], 255);
  }
}

TEST(PictureMemory, ValuesShowTheBackgroundAndTheDefaultPalette) {
  // 0 the background colour, then cyan, magenta and white.
  EXPECT_EQ(graphics::pixel_colour(0, 1), 1);
  // A second background proves that value 0 follows the argument and is not a fixed colour.
  EXPECT_EQ(graphics::pixel_colour(0, 4), 4);
  EXPECT_EQ(graphics::pixel_colour(1, 1), 3);
  EXPECT_EQ(graphics::pixel_colour(2, 1), 5);
  EXPECT_EQ(graphics::pixel_colour(3, 1), 7);
  std::vector<uint8_t> picture(platform::kPictureBytes, 0);
  picture[0] = 0b00011011;  // pixels 0 1 2 3
  std::vector<uint8_t> rgba = graphics::picture_rgba(picture.data(), 1);
  // Pixel 0 shows background 1; the other three are colours 3, 5 and 7 as red, green and blue
  // bytes.
  const uint32_t expected[] = {0x0000AA, 0x00AAAA, 0xAA00AA, 0xAAAAAA};
  for (int x = 0; x < 4; ++x) {
    const uint8_t* p = &rgba[static_cast<size_t>(x) * 4];
    EXPECT_EQ(static_cast<uint32_t>(p[0] << 16 | p[1] << 8 | p[2]), expected[x])
        << x;
  }
}

}  // namespace
