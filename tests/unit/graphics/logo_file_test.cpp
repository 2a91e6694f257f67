// The shipped logo picture is what its design draws.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tools/logo/zeblogo_design.h"

namespace {

TEST(LogoFile, ShippedPictureIsTheDesignAsDrawn) {
  std::ifstream in(std::string(ZEB_DATA_DIR) + "/zeblogo.pic",
                   std::ios::binary);
  // A file that cannot be opened gives an empty string, which the size check below reports.
  std::string shipped(std::istreambuf_iterator<char>(in), {});
  std::vector<uint8_t> drawn = logo::draw_zeblogo().picture();
  // After a change of the design: cmake --build build --target logo.
  ASSERT_EQ(shipped.size(), drawn.size());
  // std::equal gets only one end, so the sizes must agree first. The cast makes both sides
  // unsigned.
  EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(),
                         reinterpret_cast<const uint8_t*>(shipped.data())));
}

TEST(LogoFile, DrawingUsesAllFourValuesAndLeavesTheGapsEmpty) {
  std::vector<uint8_t> picture = logo::draw_zeblogo().picture();
  int seen[4] = {};
  for (int i = 0; i < 16384; ++i) {
    // Two banks of 8192 bytes hold 100 rows of 80 bytes each; the 192 bytes after each are the
    // gaps.
    bool gap = (i >= 8000 && i < 8192) || i >= 16192;
    if (gap) {
      ASSERT_EQ(picture[i], 0) << i;
      continue;
    }
    // Each byte packs four pixels of two bits.
    for (int shift = 0; shift < 8; shift += 2) {
      ++seen[(picture[i] >> shift) & 3];
    }
  }
  for (int value = 0; value < 4; ++value) {
    EXPECT_GT(seen[value], 500) << value;
  }
}

}  // namespace
