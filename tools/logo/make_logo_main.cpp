// Builds the logo picture from its design: writes zeblogo.pic, and with a
// second file name also a PPM image of the picture as the menu decodes it.
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/graphics/picture_pixels.h"
#include "tools/logo/zeblogo_design.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s PICTURE_FILE [PREVIEW.ppm]\n", argv[0]);
    return 2;
  }
  std::vector<uint8_t> picture = logo::draw_zeblogo().picture();
  std::ofstream(argv[1], std::ios::binary)
      .write(reinterpret_cast<const char*>(picture.data()),
             static_cast<std::streamsize>(picture.size()));
  if (argc == 3) {
    constexpr int kBlue = 1;
    std::vector<uint8_t> rgba = graphics::picture_rgba(picture.data(), kBlue);
    std::ofstream ppm(argv[2], std::ios::binary);
    ppm << "P6\n" << logo::kWidth << " " << logo::kHeight << "\n255\n";
    for (size_t i = 0; i < rgba.size(); i += 4) {
      ppm.write(reinterpret_cast<const char*>(&rgba[i]), 3);
    }
  }
  return 0;
}
