/*
 * Turns the interlaced picture memory, two bits a pixel, into PC colours and RGBA bytes.
 * pixel_byte finds the byte, pixel_value the bits in it, pixel_colour the PC colour and pc_rgb its
 * red, green and blue; picture_rgba runs every pixel through this chain.
 */
#include "platform/graphics/picture_pixels.h"

#include "platform/picture.h"

namespace graphics {
namespace {

constexpr int kBytesPerRow = platform::kPictureWidth / 4;
constexpr int kOddRows = 8192;

// Palette 1 at low intensity, which the background colour 1 selects:
// cyan, magenta and white (the adapter's light grey).
constexpr int kPalette[4] = {0, 3, 5, 7};

constexpr uint32_t kRgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
    0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
    0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace

int pixel_byte(int x, int y) {
  // Pixel (5, 3) is in byte 8192 + 1 * 80 + 1 = 8273, and pixel_value shifts that byte right by 4.
  return (y % 2 == 0 ? 0 : kOddRows) + (y / 2) * kBytesPerRow + x / 4;
}

int pixel_value(const uint8_t* picture, int x, int y) {
  int shift = 6 - 2 * (x % 4);
  return (picture[pixel_byte(x, y)] >> shift) & 3;
}

int pixel_colour(int value, int background) {
  // Value 0 does not reach the palette, so its first entry is not used.
  return value == 0 ? background & 15 : kPalette[value & 3];
}

uint32_t pc_rgb(int colour) {
  return kRgb[colour & 15];
}

std::vector<uint8_t> picture_rgba(const uint8_t* picture, int background) {
  std::vector<uint8_t> rgba;
  // 320 * 200 * 4 = 256000 bytes, reserved once so that the vector does not grow on the way.
  rgba.reserve(platform::kPictureWidth * platform::kPictureHeight * 4);
  for (int y = 0; y < platform::kPictureHeight; ++y) {
    for (int x = 0; x < platform::kPictureWidth; ++x) {
      uint32_t rgb =
          pc_rgb(pixel_colour(pixel_value(picture, x, y), background));
      rgba.push_back(static_cast<uint8_t>(rgb >> 16));
      rgba.push_back(static_cast<uint8_t>(rgb >> 8));
      rgba.push_back(static_cast<uint8_t>(rgb));
      rgba.push_back(255);
    }
  }
  return rgba;
}

}  // namespace graphics
