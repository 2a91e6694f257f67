// The logo picture before the title screen: the graphics test, DISPLAY with
// files of every length, the time it stays, and the keys typed meanwhile.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "menu/logo.h"
#include "platform/graphics/chafa_display.h"
#include "platform/picture.h"
#include "tests/unit/menu/menu_test_fixture.h"

namespace {

using menu_test::MenuTest;

// A picture file whose byte i is (i * 7 + 3) mod 256, so that every byte
// tells where it came from.
std::string picture_file(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<char>(i * 7 + 3);
  }
  return bytes;
}

class LogoTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    platform::install_picture_display(&display);
  }
  void TearDown() override {
    platform::install_picture_display(nullptr);
    MenuTest::TearDown();
  }
  bool title_shown() const {
    return screen.find_row("<SPACE BAR> START") == 23;
  }
  // Whole screens of the logo: no cell left in the text screen's colours.
  static bool all_picture(const std::string& cells) {
    for (size_t i = 1; i < cells.size(); i += 2) {
      if ((static_cast<uint8_t>(cells[i]) >> 4) == 0) {
        return false;
      }
    }
    return true;
  }

  graphics::ChafaDisplay display{graphics::Protocol::kNone};
};

TEST_F(LogoTest, GraphicsTestAsksForModeFourAndRestoresAtOnce) {
  EXPECT_EQ(menu::graphics_test(), 1);
  EXPECT_FALSE(platform::picture_mode_set());
  screen.mode = 7;
  EXPECT_EQ(menu::graphics_test(), 0);
  screen.mode = 3;
  platform::install_picture_display(nullptr);
  EXPECT_EQ(menu::graphics_test(), 0);
}

TEST_F(LogoTest, LogoFillsTheScreenThenTheTitleAndTheMenuFollow) {
  dir.write(menu::kLogoFileName, picture_file(16384));
  // Typed while the logo is up: it waits for the title screen.
  past_title();
  run_until_waiting();
  ASSERT_EQ(screen.slept.size(), 1u);
  EXPECT_TRUE(all_picture(screen.slept[0].screen));
  EXPECT_TRUE(menu_shown());
}

struct LengthCase {
  const char* what;
  size_t size;
};

std::ostream& operator<<(std::ostream& out, const LengthCase& c) {
  return out << c.what;
}

class LogoFileLength : public LogoTest,
                       public ::testing::WithParamInterface<LengthCase> {};

TEST_P(LogoFileLength, First16384BytesInFileOrderAnd255PastTheEnd) {
  std::string file = picture_file(GetParam().size);
  dir.write(menu::kLogoFileName, file);
  menu::DISPLAY();
  const uint8_t* picture = platform::picture_base();
  for (size_t i = 0; i < platform::kPictureBytes; ++i) {
    int expected = i < file.size() ? static_cast<uint8_t>(file[i]) : 255;
    ASSERT_EQ(picture[i], expected) << "byte " << i;
  }
  EXPECT_FALSE(platform::picture_mode_set());
}

INSTANTIATE_TEST_SUITE_P(
    Menu,
    LogoFileLength,
    ::testing::Values(LengthCase{"exactly 16384 bytes", 16384},
                      LengthCase{"16000 bytes: the last 384 read as 255",
                                 16000},
                      LengthCase{"20000 bytes: the rest ignored", 20000},
                      LengthCase{"empty", 0}));

TEST_F(LogoTest, PictureStaysFiveToSixSecondsAsleep) {
  struct Start {
    int64_t ms_into_second;
    int slept_ms;
  };
  for (Start start : {Start{0, 6000}, Start{1, 5999}, Start{999, 5001}}) {
    dir.write(menu::kLogoFileName, picture_file(16384));
    screen.clock_ms = 1'000'000'000'000 + start.ms_into_second;
    screen.slept.clear();
    menu::DISPLAY();
    int total = 0;
    for (const platform::Slept& s : screen.slept) {
      total += s.ms;
    }
    EXPECT_EQ(total, start.slept_ms) << start.ms_into_second;
    EXPECT_EQ(screen.clock_ms / 1000, 1'000'000'000 + 6);
    EXPECT_EQ(screen.cursor_row, 24);
    EXPECT_EQ(screen.cursor_col, 0);
  }
}

TEST_F(LogoTest, TextScreenComesBackAfterThePicture) {
  dir.write(menu::kLogoFileName, picture_file(16384));
  SCREEN_PUTS(3, 5, "still here", 14);
  menu::DISPLAY();
  EXPECT_EQ(screen.text_at(3, 5, 10), "still here");
  EXPECT_EQ(screen.attr_at(3, 5), 14);
  EXPECT_EQ(screen.row_text(0), std::string(80, ' '));
  EXPECT_EQ(screen.attr_at(0, 0), 7);
}

// A picture that is missing or no regular file (a pipe would hold the menu
// on a blank screen until some writer came; a device may never end) is the
// same FATAL 7, before the mode changes and without waiting.
struct NoPicture {
  const char* what;
  void (*make)(const std::string& path);
};

std::ostream& operator<<(std::ostream& out, const NoPicture& c) {
  return out << c.what;
}

class LogoWithoutPicture : public LogoTest,
                           public testing::WithParamInterface<NoPicture> {};

TEST_P(LogoWithoutPicture, IsFatalBeforeTheModeChanges) {
  GetParam().make(dir.path() + "/" + menu::kLogoFileName);
  past_title();
  EXPECT_EQ(run(), EXIT_FATAL);
  EXPECT_NE(screen.out.find("ERROR : can't open file DISPLAY\n"),
            std::string::npos)
      << screen.out;
  EXPECT_TRUE(screen.slept.empty());
  EXPECT_FALSE(platform::picture_mode_set());
  EXPECT_FALSE(title_shown());
  EXPECT_EQ(screen.script_left(), 1u);  // the Space was never read
}

INSTANTIATE_TEST_SUITE_P(
    Entries,
    LogoWithoutPicture,
    testing::Values(NoPicture{"missing", [](const std::string&) {}},
                    NoPicture{"fifo",
                              [](const std::string& path) {
                                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                              }},
                    NoPicture{"folder",
                              [](const std::string& path) {
                                ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
                              }},
                    NoPicture{"link_to_a_device", [](const std::string& path) {
                                ASSERT_EQ(::symlink("/dev/zero", path.c_str()),
                                          0);
                              }}));

TEST_F(LogoTest, MonochromeDisplayShowsTheTitleAtOnce) {
  dir.write(menu::kLogoFileName, picture_file(16384));
  screen.mode = 7;
  run_until_waiting();
  EXPECT_TRUE(screen.slept.empty());
  EXPECT_TRUE(title_shown());
  EXPECT_EQ(screen.clock_ms, 1'000'000'000'000);
}

}  // namespace
