// The logo picture on a pseudo-terminal that speaks no pixel protocol: block
// characters in colour over the whole screen, then the title screen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <set>
#include <string>

#include "tests/e2e/fast_clock.h"
#include "tests/e2e/pty.h"
#include "tests/support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

// CP437 codes of space, the shades, the full block and the halves.
const std::set<int> kBlockCodes = {32, 176, 177, 178, 219, 220, 221, 222, 223};

class LogoE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"menu1.hlp", "zeblogo.pic"}) {
      dir.copy_data(name);
    }
    dir.write("sr_zeb.dat", "Rosa Diaz\r\n2100\r\n2100\r\n0\r\n99\r\n" +
                                std::string(40, '0'));
  }
  e2e::PtyOptions in_folder(int speed = 1) const {
    e2e::PtyOptions options;
    options.cwd = dir.path();
    if (speed != 1) {
      options.env = e2e::fast_clock_env(speed);
    }
    return options;
  }
  // Every cell a block character on a coloured background, in the logo's
  // colours (blue, cyan, magenta, white as the terminal's pens 4, 6, 5, 7).
  static bool logo_shown(const e2e::Pty& pty) {
    std::set<int> backgrounds;
    for (int row = 0; row < 25; ++row) {
      for (int col = 0; col < 80; ++col) {
        e2e::Cell cell = pty.cell(row, col);
        if (kBlockCodes.count(cell.cp437) == 0 || cell.bg == 0) {
          return false;
        }
        backgrounds.insert(cell.bg);
      }
    }
    return backgrounds == std::set<int>{4, 5, 6, 7};
  }

  testing_support::TempDir dir;
  std::string menu = e2e::bin_dir() + "/menu";
};

TEST_F(LogoE2e, LogoFillsTheScreenInColourForFiveSecondsThenTheTitle) {
  e2e::Pty pty({menu}, in_folder());
  ASSERT_TRUE(pty.wait_until([&] { return logo_shown(pty); }, 3000))
      << pty.dump();
  Clock::time_point shown = Clock::now();
  EXPECT_FALSE(pty.contains("<SPACE BAR> START"));
  ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> START", 8000)) << pty.dump();
  double seconds = std::chrono::duration<double>(Clock::now() - shown).count();
  EXPECT_GE(seconds, 4.0);
  EXPECT_LE(seconds, 7.5);  // 6 at most, and a busy machine's delays
  // The text screen is drawn anew: nothing of the picture is left.
  EXPECT_EQ(pty.cell(0, 0).bg, 0) << pty.dump();
  EXPECT_EQ(pty.row_text(1), std::string(80, ' ')) << pty.dump();
  pty.press(e2e::Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 168) << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

TEST_F(LogoE2e, SpaceTypedDuringTheLogoReachesTheMenu) {
  if (!e2e::have_fake_time()) {
    GTEST_SKIP() << e2e::kNoFakeTime;
  }
  // The logo stays a real second or so.
  e2e::Pty pty({menu}, in_folder(5));
  ASSERT_TRUE(pty.wait_until([&] { return logo_shown(pty); }, 3000))
      << pty.dump();
  ASSERT_FALSE(pty.contains("<SPACE BAR> START"));
  pty.type(" ");
  ASSERT_TRUE(pty.wait_for_text("STATUS:  No options in progress"))
      << pty.dump();
  pty.press(e2e::Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 157) << pty.dump();
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

TEST_F(LogoE2e, StopSignalDuringTheLogoEndsAtOnceAndRestoresTheTerminal) {
  e2e::Pty pty({menu}, in_folder());
  ASSERT_TRUE(pty.wait_until([&] { return logo_shown(pty); }, 3000))
      << pty.dump();
  Clock::time_point sent = Clock::now();
  pty.kill(SIGTERM);
  EXPECT_EQ(pty.wait_exit(), 128 + SIGTERM) << pty.dump();
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - sent).count(), 1.0);
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

TEST_F(LogoE2e, MissingPictureEndsWithFatal7BeforeTheTitle) {
  std::remove((dir.path() + "/zeblogo.pic").c_str());
  e2e::Pty pty({menu}, in_folder());
  EXPECT_EQ(pty.wait_exit(), 99) << pty.dump();
  EXPECT_NE(pty.output().find("ERROR : can't open file DISPLAY"),
            std::string::npos);
  EXPECT_FALSE(pty.contains("<SPACE BAR> START"));
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

// A pipe in the picture's place, with no writer: the menu does not wait
// for one on a blank screen.
TEST_F(LogoE2e, PipeInPlaceOfThePictureIsFatal7AtOnce) {
  const std::string picture = dir.path() + "/zeblogo.pic";
  std::remove(picture.c_str());
  ASSERT_EQ(::mkfifo(picture.c_str(), 0600), 0);
  e2e::Pty pty({menu}, in_folder());
  EXPECT_EQ(pty.wait_exit(3000), 99) << pty.dump();
  EXPECT_NE(pty.output().find("ERROR : can't open file DISPLAY"),
            std::string::npos);
  EXPECT_FALSE(pty.contains("<SPACE BAR> START"));
  EXPECT_EQ(pty.settings_now(), pty.settings_before());
}

TEST_F(LogoE2e, MonochromeTerminalShowsTheTitleAtOnce) {
  e2e::PtyOptions options = in_folder();
  options.term = "vt100";
  e2e::Pty pty({menu}, options);
  ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> START", 1500)) << pty.dump();
  pty.press(e2e::Key::kEsc);
  EXPECT_EQ(pty.wait_exit(), 168) << pty.dump();
}

}  // namespace
