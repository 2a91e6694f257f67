/*
 * Draws into an array of one byte per pixel, stored row by row, and packs it four pixels to a byte
 * when the picture is asked for. Shapes and text all end in set(), which clips at the edges and
 * keeps values within two bits; the packing relies on that limit. Later drawing covers earlier
 * drawing.
 */
#include "tools/logo/logo_canvas.h"

#include "platform/graphics/picture_pixels.h"
#include "platform/picture.h"

#include <map>

namespace logo {
namespace {

constexpr int kFontWidth = 5;
constexpr int kFontHeight = 7;

// The block font: the letters the logo uses, '#' a dot.
const std::map<char, const char*>& font() {
  // Each letter is 35 characters, seven rows of five from the top, with no separators between the
  // rows.
  static const std::map<char, const char*> letters = {
      {'A', " ### #   ##   #######   ##   ##   #"},
      {'B', "#### #   ##   ##### #   ##   ###### "},
      {'D', "#### #   ##   ##   ##   ##   ##### "},
      {'E', "######    #    #### #    #    #####"},
      {'G', " ### #   ##    # ####   ##   # ####"},
      {'I', " ###   #    #    #    #    #   ### "},
      {'N', "#   ###  ## # ##  ###   ##   ##   #"},
      {'R', "#### #   ##   ##### # #  #  # #   #"},
      {'Z', "#####    #   #   #   #   #    #####"},
      {' ', "                                   "},
  };
  return letters;
}

}  // namespace

void Canvas::set(int x, int y, int value) {
  if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) {
    pixels_[y * kWidth + x] = static_cast<uint8_t>(value & 3);
  }
}

void Canvas::fill_rect(int x, int y, int width, int height, int value) {
  for (int row = y; row < y + height; ++row) {
    for (int col = x; col < x + width; ++col) {
      set(col, row, value);
    }
  }
}

void Canvas::fill_column(int x, int y_top, int y_bottom, int value) {
  for (int y = y_top; y <= y_bottom; ++y) {
    set(x, y, value);
  }
}

int Canvas::text_width(const std::string& letters, int scale_x, int gap) {
  int count = static_cast<int>(letters.size());
  // The last letter has no gap after it: three letters at scale 16 and gap 16 take 3 * (80 + 16) -
  // 16 = 272 pixels.
  return count == 0 ? 0 : count * (kFontWidth * scale_x + gap) - gap;
}

void Canvas::text(int x,
                  int y,
                  const std::string& letters,
                  int scale_x,
                  int scale_y,
                  int gap,
                  int value) {
  for (char letter : letters) {
    // A letter missing from the font makes at() throw std::out_of_range, so a new letter needs its
    // dots added first.
    const char* dots = font().at(letter);
    for (int row = 0; row < kFontHeight; ++row) {
      for (int col = 0; col < kFontWidth; ++col) {
        if (dots[row * kFontWidth + col] == '#') {
          fill_rect(x + col * scale_x, y + row * scale_y, scale_x, scale_y,
                    value);
        }
      }
    }
    x += kFontWidth * scale_x + gap;
  }
}

std::vector<uint8_t> Canvas::picture() const {
  std::vector<uint8_t> bytes(platform::kPictureBytes, 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The leftmost of four pixels takes the top two bits. For x = 5 and value 2 the shift is 6 -
      // 2 * 1 = 4, which adds 0x20. OR keeps the neighbours already packed, so the bytes must
      // start at 0.
      bytes[graphics::pixel_byte(x, y)] |=
          static_cast<uint8_t>(at(x, y) << (6 - 2 * (x % 4)));
    }
  }
  return bytes;
}

}  // namespace logo
