// The golden screen comparison itself: what it draws, what it lets pass and
// how it reports a difference.
#include "tests/support/golden_screen.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/memory_backend.h"
#include "platform/platform.h"

namespace {

using testing_support::rows;
using testing_support::screen_attrs;
using testing_support::screen_is;
using testing_support::screen_text;
using testing_support::screen_text_is;

// Each test gets a new backend with a blank screen. put writes into the screen memory directly,
// and the comparisons then read those cells through screen or through a copy of the bytes.
class GoldenScreen : public ::testing::Test {
 protected:
  void put(int row, int col, const std::string& text, int attribute = 7) {
    for (size_t i = 0; i < text.size(); ++i) {
      // A cell is two bytes, the character code and then the attribute, with the rows one after
      // another. With 80 columns, row 1, column 2 starts at (80 + 2) * 2 = 164. Nothing is clipped
      // here: text longer than its row runs on into the next one.
      uint8_t* cell =
          platform::screen_base() + (row * platform::kCols + col + i) * 2;
      cell[0] = static_cast<uint8_t>(text[i]);
      cell[1] = static_cast<uint8_t>(attribute);
    }
  }
  std::string message_of(const ::testing::AssertionResult& result) {
    return result.message();
  }

  platform::MemoryBackend screen;
};

TEST_F(GoldenScreen, DrawsGlyphsAndAttributeLetters) {
  // These bytes are CP437 box corners and lines, which are drawn as their Unicode glyphs. The
  // attributes 3, 112 and 14 are drawn as c, # and Y. The line end right after R"( is not taken as
  // a row.
  put(1, 2, "\xC9\xCD\xBB", 3);
  put(2, 2, "\xBA", 3);
  put(2, 3, "A", 112);
  put(2, 4, "\xBA", 14);
  EXPECT_EQ(screen_text(screen, rows(1, 2)), "  ╔═╗\n  ║A║\n");
  EXPECT_EQ(screen_attrs(screen, rows(1, 2)), "  ccc\n  c#Y\n");
  EXPECT_TRUE(screen_is(screen, R"(
  ╔═╗
  ║A║
)",
                        R"(
  ccc
  c#Y
)",
                        rows(1, 2)));
}

TEST_F(GoldenScreen, AWholeBlankScreenIsTwentyFiveEmptyLines) {
  // A line end after R"( , then 25 rows each with its line end.
  const std::string blank(26, '\n');
  // blank serves as both drawings because an empty cell's attribute 7 is drawn as a space as well.
  EXPECT_TRUE(screen_is(screen, blank, blank));
  // One row too few is a difference, not a match of the rows given.
  EXPECT_FALSE(screen_is(screen, std::string(25, '\n'), blank));
}

TEST_F(GoldenScreen, TrailingBlanksAreNotSignificantButInnerOnesAre) {
  put(0, 0, "ab  c");
  EXPECT_TRUE(screen_text_is(screen, "ab  c     ", rows(0, 0)));
  EXPECT_FALSE(screen_text_is(screen, "ab c", rows(0, 0)));
  EXPECT_FALSE(screen_text_is(screen, "ab  c  d", rows(0, 0)));
}

TEST_F(GoldenScreen, ACodeZeroIsNotASpace) {
  // Built by count, since the literal "\0" would convert to an empty string and put would write
  // nothing. The cell is in column 1, so one space stands before the glyph.
  put(0, 1, std::string(1, '\0'));
  EXPECT_FALSE(screen_text_is(screen, "", rows(0, 0)));
  EXPECT_TRUE(screen_text_is(screen, " ␀", rows(0, 0)));
}

TEST_F(GoldenScreen, ARegionComparesOnlyItsColumns) {
  // "inside" fills columns 10 to 15, and the rest of the region is blank and needs no drawing.
  // "outside" shares the row but ends before column 10, so neither its text nor its attribute 12
  // may count.
  put(5, 10, "inside", 10);
  put(5, 0, "outside", 12);
  testing_support::Region region{
      .top = 5, .bottom = 5, .left = 10, .right = 20};
  EXPECT_TRUE(screen_is(screen, "inside", "GGGGGG", region));
  EXPECT_FALSE(screen_is(screen, "inside", "GGGGGR", region));
}

TEST_F(GoldenScreen, AMismatchShowsBothDrawingsWithTheRowMarked) {
  put(3, 0, "right text", 3);
  put(4, 0, "same");
  // Ten c for the ten cells with attribute 3, four spaces for "same" with attribute 7: the
  // attribute drawing is right on purpose, so only row 3's text differs.
  std::string message = message_of(
      screen_is(screen, "wrong text\nsame", "cccccccccc\n    ", rows(3, 4)));
  EXPECT_NE(message.find("rows 3 to 4"), std::string::npos) << message;
  // The mark "!" stands before the differing row only; row 4 is listed without it.
  EXPECT_NE(message.find("!  3  wrong text"), std::string::npos) << message;
  EXPECT_NE(message.find("| right text"), std::string::npos) << message;
  EXPECT_NE(message.find("   4  same"), std::string::npos) << message;
  // The attributes agree, so only the text is reported.
  EXPECT_EQ(message.find("attributes"), std::string::npos) << message;
}

TEST_F(GoldenScreen, AnAttributeWithoutALetterFailsAndIsNamed) {
  // 30 has no letter in the usual legend. The "?" in the expected drawing must not hide that: the
  // message still has to give the number and its first place.
  put(0, 4, "x", 30);
  std::string message =
      message_of(screen_is(screen, "    x", "    ?", rows(0, 0)));
  EXPECT_NE(message.find("30 (first at row 0, column 4)"), std::string::npos)
      << message;
  // A legend of the test's own gives it a letter.
  EXPECT_TRUE(screen_is(screen, "    x", "    u", rows(0, 0), {{30, 'u'}}));
}

TEST_F(GoldenScreen, ACopyOfTheScreenMemoryIsReadAlike) {
  put(0, 0, "kept", 14);
  // The length is passed because screen memory may hold zero bytes. The second put changes the
  // live screen, so a match with "kept" proves that the copy is what is read.
  const std::string copy(reinterpret_cast<const char*>(platform::screen_base()),
                         platform::kScreenBytes);
  put(0, 0, "gone", 12);
  EXPECT_TRUE(screen_is(copy, "kept", "YYYY", rows(0, 0)));
  // A copy cut short has no cells to compare.
  const std::string cut = copy.substr(0, 160);
  // 160 bytes are the whole of row 0, yet even that row is not compared: a copy must have the full
  // screen's size.
  EXPECT_FALSE(screen_text_is(cut, "kept", rows(0, 0)));
  EXPECT_EQ(screen_text(cut, rows(0, 0)), "");
}

TEST_F(GoldenScreen, ARegionOffTheScreenFails) {
  // Rows run from 0 to 24, so 25 is one too far, and 3 to 2 is upside down. Both fail although the
  // expected text is empty, as the rows are.
  EXPECT_FALSE(screen_text_is(screen, "", rows(24, 25)));
  EXPECT_FALSE(screen_text_is(screen, "", rows(3, 2)));
}

}  // namespace
