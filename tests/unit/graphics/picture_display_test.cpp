// The picture mode on the memory backend: the graphics test, the text screen
// kept aside, and the picture drawn as CP437 block cells or sent as pixels.
#include <gtest/gtest.h>

#include <cstdlib>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics/chafa_display.h"
#include "platform/memory_backend.h"
#include "platform/picture.h"

namespace {

using graphics::ChafaDisplay;
using graphics::Protocol;

// CP437 codes of space, the shades, the full block and the halves.
const std::set<int> kBlockCodes = {32, 176, 177, 178, 219, 220, 221, 222, 223};

// The one colour a cell shows, or -1 when it shows two.
int solid_colour(int code, int attribute) {
  // The low four bits are the foreground and the rest the background: 0x17 is 7 on 1. A space
  // shows only the background and the full block only the foreground; the shades and halves show
  // both, so they are solid only when the two are equal.
  int fg = attribute & 15, bg = attribute >> 4;
  if (code == 32) {
    return bg;
  }
  if (code == 219) {
    return fg;
  }
  return fg == bg ? fg : -1;
}

// The tests install a display, set mode 4, fill the picture memory and call show(), which draws
// but does not set the mode. What was drawn is then read from screen, as cells or as the pixel
// strings sent.
class PictureModeTest : public ::testing::Test {
 protected:
  // The platform is given the address of a display that lives no longer than the test, so it is
  // taken back before the next test starts.
  void TearDown() override { platform::install_picture_display(nullptr); }
  void fill(int value) {
    // 0x55 has a 1 in each of its four two-bit pixels, so the product repeats value in all of
    // them: 2 gives 0xAA.
    std::memset(platform::picture_base(), value * 0x55,
                platform::kPictureBytes);
  }
  // Sets mode 4 and shows the picture as the platform does before a wait.
  void show() { platform::show_picture_if_set(); }

  platform::MemoryBackend screen;
  // With kNone the picture is drawn as characters and no pixels are sent.
  ChafaDisplay cells{Protocol::kNone};
};

TEST_F(PictureModeTest, ModeFourNeedsADisplayAndColour) {
  // 0 means refused. The conditions are tried one at a time: first no display, then a display with
  // start modes 7 and 0, and at last mode 3, where the call succeeds.
  EXPECT_EQ(platform::set_video_mode(4), 0);  // no picture display
  platform::install_picture_display(&cells);
  screen.mode = 7;
  EXPECT_EQ(platform::set_video_mode(4), 0);
  EXPECT_FALSE(platform::picture_mode_set());
  screen.mode = 0;
  EXPECT_EQ(platform::set_video_mode(4), 0);
  screen.mode = 3;
  EXPECT_NE(platform::set_video_mode(4), 0);
  EXPECT_TRUE(platform::picture_mode_set());
  platform::restore_start_mode();
  EXPECT_FALSE(platform::picture_mode_set());
}

TEST_F(PictureModeTest, SettingTheModeClearsThePictureAndKeepsTheTextScreen) {
  platform::install_picture_display(&cells);
  platform::screen_base()[0] = 'Z';
  platform::screen_base()[1] = 14;
  // Filled before the mode is set, so the zeros found below come from the mode change and not from
  // memory that was empty already.
  fill(3);
  ASSERT_NE(platform::set_video_mode(4), 0);
  for (int i = 0; i < platform::kPictureBytes; ++i) {
    ASSERT_EQ(platform::picture_base()[i], 0) << i;
  }
  platform::set_background_colour(1);
  show();
  // The cleared picture is all value 0, which takes the background colour, so the corner shows 1
  // and the "Z" is gone until the start mode returns.
  EXPECT_EQ(solid_colour(screen.char_at(0, 0), screen.attr_at(0, 0)), 1);
  platform::restore_start_mode();
  EXPECT_EQ(screen.char_at(0, 0), 'Z');
  EXPECT_EQ(screen.attr_at(0, 0), 14);
  EXPECT_EQ(screen.row_text(1), std::string(80, ' '));
}

// A picture filled with one value, and the one colour that all its cells must then show.
struct Uniform {
  int value;
  int colour;  // the PC colour it shows on the blue background
};

std::ostream& operator<<(std::ostream& out, const Uniform& u) {
  return out << "value " << u.value;
}

class UniformPicture : public PictureModeTest,
                       public ::testing::WithParamInterface<Uniform> {};

TEST_P(UniformPicture, EveryCellShowsTheValuesColour) {
  platform::install_picture_display(&cells);
  ASSERT_NE(platform::set_video_mode(4), 0);
  platform::set_background_colour(1);
  fill(GetParam().value);
  show();
  for (int row = 0; row < platform::kRows; ++row) {
    for (int col = 0; col < platform::kCols; ++col) {
      ASSERT_EQ(
          solid_colour(screen.char_at(row, col), screen.attr_at(row, col)),
          GetParam().colour)
          << row << "," << col;
    }
  }
}

// Only value 0 follows the background set in the test, here 1; the values 1, 2 and 3 have the
// fixed colours 3, 5 and 7.
INSTANTIATE_TEST_SUITE_P(PictureModeTest,
                         UniformPicture,
                         ::testing::Values(Uniform{0, 1},
                                           Uniform{1, 3},
                                           Uniform{2, 5},
                                           Uniform{3, 7}));

TEST_F(PictureModeTest, AnEdgeInsideACellTakesAHalfBlock) {
  platform::install_picture_display(&cells);
  ASSERT_NE(platform::set_video_mode(4), 0);
  platform::set_background_colour(1);
  // White above pixel row 100, blue below: row 100 is the middle of cell
  // row 12 (8 pixel rows a cell).
  uint8_t* picture = platform::picture_base();
  for (int y = 0; y < 100; ++y) {
    // Even pixel rows lie in the first bank and odd ones 8192 bytes further on: row 99 starts at
    // 8192 + 49 * 80 = 12112. 80 bytes of 0xFF are a full row of 320 pixels with value 3.
    std::memset(picture + (y % 2) * 8192 + (y / 2) * 80, 0xFF, 80);
  }
  show();
  for (int col = 0; col < platform::kCols; ++col) {
    // Cell row 11 covers pixel rows 88 to 95, all white, and cell row 13 covers 104 to 111, all
    // blue. Only row 12 has the edge inside it.
    EXPECT_EQ(solid_colour(screen.char_at(11, col), screen.attr_at(11, col)),
              7);
    EXPECT_EQ(solid_colour(screen.char_at(13, col), screen.attr_at(13, col)),
              1);
    int code = screen.char_at(12, col);
    int attribute = screen.attr_at(12, col);
    // Upper half white on blue, or lower half blue on white.
    EXPECT_TRUE((code == 223 && attribute == 0x17) ||
                (code == 220 && attribute == 0x71))
        << col << ": " << code << " " << attribute;
  }
}

TEST_F(PictureModeTest, TheLogoTakesOnlyBlockCharactersAndItsFourColours) {
  std::ifstream in(std::string(ZEB_DATA_DIR) + "/zeblogo.pic",
                   std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  // An ASSERT, because the memcpy below writes this many bytes into the fixed picture memory.
  ASSERT_EQ(bytes.size(), static_cast<size_t>(platform::kPictureBytes));
  platform::install_picture_display(&cells);
  ASSERT_NE(platform::set_video_mode(4), 0);
  platform::set_background_colour(1);
  std::memcpy(platform::picture_base(), bytes.data(), bytes.size());
  show();
  std::set<int> colours;
  for (int row = 0; row < platform::kRows; ++row) {
    for (int col = 0; col < platform::kCols; ++col) {
      int code = screen.char_at(row, col);
      int attribute = screen.attr_at(row, col);
      ASSERT_EQ(kBlockCodes.count(code), 1u) << row << "," << col;
      colours.insert(attribute >> 4);
      // A space shows nothing of its foreground, so that colour is not counted.
      if (code != 32) {
        colours.insert(attribute & 15);
      }
    }
  }
  // Equality checks both ways: no fifth colour appears, and each of the four is really used.
  EXPECT_EQ(colours, (std::set<int>{1, 3, 5, 7}));
}

// What one protocol must send. removal is the string expected on leaving the picture mode; it is
// empty for sixels, yet the test still counts it as one more string sent.
struct PixelCase {
  Protocol protocol;
  const char* starts;  // how the picture's bytes begin
  const char* size;    // where they give the picture's size
  const char* removal;
};

std::ostream& operator<<(std::ostream& out, const PixelCase& c) {
  return out << (c.protocol == Protocol::kKitty ? "kitty" : "sixels");
}

class PixelProtocol : public PictureModeTest,
                      public ::testing::WithParamInterface<PixelCase> {};

// Stands in for asking the terminal how big a cell is. 80 columns of 8 and 24 rows of 16 pixels
// give the 640 by 384 that the table expects.
graphics::CellPixels eight_by_sixteen() {
  return {8, 16};
}
// Zeros mean that the cell size is not known.
graphics::CellPixels unknown_size() {
  return {0, 0};
}

TEST_P(PixelProtocol, PictureIsSentOnceOverBlankBlueCells) {
  ChafaDisplay pixels(GetParam().protocol, eight_by_sixteen,
                      &graphics::kLinkedPixelCodec);
  platform::install_picture_display(&pixels);
  ASSERT_NE(platform::set_video_mode(4), 0);
  platform::set_background_colour(1);
  fill(2);
  show();
  // The same bytes shown twice must give one string, so a repeated wait does not send the picture
  // again.
  show();  // unchanged: not sent again
  ASSERT_EQ(screen.pixels.size(), 1u);
  EXPECT_EQ(screen.pixels[0].rfind(GetParam().starts, 0), 0u)
      << screen.pixels[0].substr(0, 20);
  EXPECT_GT(screen.pixels[0].size(), 1000u);
  // 80 by 24 cells of 8 by 16 pixels: the last row stays free.
  EXPECT_NE(screen.pixels[0].find(GetParam().size), std::string::npos)
      << screen.pixels[0].substr(0, 40);
  EXPECT_EQ(screen.char_at(24, 79), ' ');
  // Blue on blue: the cells under the picture are blanked in the background colour, the free last
  // row included.
  EXPECT_EQ(screen.attr_at(24, 79), 0x11);
  fill(3);
  show();  // changed: sent anew
  EXPECT_EQ(screen.pixels.size(), 2u);
  platform::restore_start_mode();
  // Two pictures and then the removal. The text screen is back as well, so the corner has its
  // attribute 7 again.
  ASSERT_EQ(screen.pixels.size(), 3u);
  EXPECT_EQ(screen.pixels[2], GetParam().removal);
  EXPECT_EQ(screen.attr_at(24, 79), 7);
}

INSTANTIATE_TEST_SUITE_P(PictureModeTest,
                         PixelProtocol,
                         ::testing::Values(PixelCase{Protocol::kSixels, "\x1bP",
                                                     "\"1;1;640;384", ""},
                                           PixelCase{Protocol::kKitty, "\x1b_G",
                                                     "s=640,v=384,c=80,r=24",
                                                     "\x1b_Ga=d\x1b\\"}));

TEST_F(PictureModeTest, UnknownCellSizeFallsBackToCells) {
  // A pixel protocol is asked for, but without a cell size the picture's size cannot be worked
  // out. It is drawn in cells, and leaving the mode sends no removal either, as no pixels were
  // sent.
  ChafaDisplay pixels(Protocol::kSixels, unknown_size,
                      &graphics::kLinkedPixelCodec);
  platform::install_picture_display(&pixels);
  ASSERT_NE(platform::set_video_mode(4), 0);
  platform::set_background_colour(1);
  fill(1);
  show();
  EXPECT_TRUE(screen.pixels.empty());
  EXPECT_EQ(solid_colour(screen.char_at(24, 79), screen.attr_at(24, 79)), 3);
  platform::restore_start_mode();
  EXPECT_TRUE(screen.pixels.empty());
}

TEST(PixelProtocolDetection, TheTerminalsEnvironmentNamesItsProtocol) {
  struct Case {
    std::vector<std::string> environment;
    Protocol protocol;
  };
  // The last row has the same TERM as the first, which gives kNone, so there TERM_PROGRAM decides.
  const Case cases[] = {
      {{"TERM=xterm-256color"}, Protocol::kNone},
      {{"TERM=tmux-256color"}, Protocol::kNone},
      {{"TERM=linux"}, Protocol::kNone},
      {{"TERM=xterm-kitty"}, Protocol::kKitty},
      {{"TERM=foot"}, Protocol::kSixels},
      {{"TERM=xterm-256color", "TERM_PROGRAM=WezTerm"}, Protocol::kSixels},
  };
  for (const Case& c : cases) {
    std::vector<char*> environment;
    // The list needs writable char pointers, while the table is const. copy owns the strings and
    // must live until detect_protocol returns.
    std::vector<std::string> copy = c.environment;
    for (std::string& entry : copy) {
      environment.push_back(entry.data());
    }
    // As in environ, a null pointer ends the list.
    environment.push_back(nullptr);
    EXPECT_EQ(graphics::detect_protocol(environment.data()), c.protocol)
        << c.environment.back();
  }
}

// The menu's codec is the module beside the program: loaded once the cell
// size is known, it names the terminal's protocol and draws in it.
TEST_F(PictureModeTest, TheMenuLoadsThePixelModuleBesideItself) {
  // The backend's program folder is set to the build's output folder, so that the module is found
  // there.
  screen.dir = ZEB_BIN_DIR;
  const char* term = std::getenv("TERM");
  // Copied into a string because setenv may change or free what getenv returned; afterwards term
  // is only compared with nullptr.
  std::string saved = term != nullptr ? term : "";
  // Set before show(), since no protocol is passed to the display: it is found from the
  // environment when the module is loaded.
  setenv("TERM", "xterm-kitty", 1);
  ChafaDisplay pixels(&graphics::kModulePixelCodec, eight_by_sixteen);
  platform::install_picture_display(&pixels);
  ASSERT_NE(platform::set_video_mode(4), 0);
  platform::set_background_colour(1);
  fill(2);
  show();
  // TERM is put back, or removed if it was not set, before the first ASSERT after show(), so a
  // failure there cannot leave it changed for later tests.
  if (term != nullptr) {
    setenv("TERM", saved.c_str(), 1);
  } else {
    unsetenv("TERM");
  }
  EXPECT_EQ(pixels.protocol(), Protocol::kKitty);
  ASSERT_EQ(screen.pixels.size(), 1u);
  EXPECT_EQ(screen.pixels[0].rfind("\x1b_G", 0), 0u)
      << screen.pixels[0].substr(0, 20);
  platform::restore_start_mode();
  ASSERT_EQ(screen.pixels.size(), 2u);
  EXPECT_EQ(screen.pixels[1], "\x1b_Ga=d\x1b\\");
}

}  // namespace
