#include "platform/terminal/cp437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>

namespace {

struct Glyph {
  // An int, so that a failure message prints a number; a uint8_t would stream as a character.
  int code;
  char32_t glyph;
};

// Codes at the edges of each part of the table.
const Glyph kGlyphs[] = {
    {0x00, U' '}, {0x01, U'☺'}, {0x07, U'•'}, {0x0A, U'◙'}, {0x0D, U'♪'},
    {0x18, U'↑'}, {0x19, U'↓'}, {0x1A, U'→'}, {0x1B, U'←'}, {0x1F, U'▼'},
    {0x20, U' '}, {0x41, U'A'}, {0x7E, U'~'}, {0x7F, U'⌂'}, {0x80, U'Ç'},
    {0x9E, U'₧'}, {0x9F, U'ƒ'}, {0xA9, U'⌐'}, {0xB0, U'░'}, {0xB3, U'│'},
    {0xBA, U'║'}, {0xBB, U'╗'}, {0xC4, U'─'}, {0xC9, U'╔'}, {0xCD, U'═'},
    {0xDA, U'┌'}, {0xDB, U'█'}, {0xDF, U'▀'}, {0xE0, U'α'}, {0xE1, U'ß'},
    {0xE6, U'µ'}, {0xF9, U'∙'}, {0xFA, U'·'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
};

TEST(Cp437, GlyphsOfTheTable) {
  for (const Glyph& entry : kGlyphs) {
    EXPECT_EQ(cp437::to_unicode(static_cast<uint8_t>(entry.code)), entry.glyph)
        << "code " << entry.code;
  }
}

TEST(Cp437, NoCodeIsAControlCharacter) {
  for (int code = 0; code < 256; ++code) {
    char32_t glyph = cp437::to_unicode(static_cast<uint8_t>(code));
    EXPECT_GE(glyph, U' ') << "code " << code;
    // 0x7F to 0x9F are DEL and the C1 controls. Code 0xFF gives U+00A0, the first value past them,
    // and passes.
    EXPECT_FALSE(glyph >= 0x7F && glyph < 0xA0) << "code " << code;
  }
}

TEST(Cp437, GlyphsAreDistinctAndReadBack) {
  std::set<char32_t> seen;
  // Starts at 1 because codes 0 and 32 both give a space. Reading a space back must yield 32, so
  // code 0 has no way back.
  for (int code = 1; code < 256; ++code) {
    char32_t glyph = cp437::to_unicode(static_cast<uint8_t>(code));
    EXPECT_TRUE(seen.insert(glyph).second) << "code " << code;
    EXPECT_EQ(cp437::from_unicode(glyph), code);
  }
  EXPECT_EQ(cp437::from_unicode(U' '), 32);
  EXPECT_EQ(cp437::from_unicode(U'€'), -1);
  EXPECT_EQ(cp437::from_unicode(0), -1);
}

// A glyph two columns wide, or none, would shift the rest of the row.
TEST(Cp437, EveryGlyphTakesOneColumn) {
  // wcwidth follows LC_CTYPE; in the "C" locale it can return -1 for glyphs beyond ASCII.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int code = 0; code < 256; ++code) {
    wchar_t glyph =
        static_cast<wchar_t>(cp437::to_unicode(static_cast<uint8_t>(code)));
    EXPECT_EQ(wcwidth(glyph), 1) << "code " << code;
  }
  std::setlocale(LC_CTYPE, "C");
}

TEST(Cp437, AsciiStandInsArePrintable) {
  for (int code = 0; code < 256; ++code) {
    char c = cp437::ascii_fallback(static_cast<uint8_t>(code));
    EXPECT_TRUE(c >= ' ' && c <= '~') << "code " << code;
    if (code >= 32 && code < 127) {
      EXPECT_EQ(c, code);
    }
  }
  EXPECT_EQ(cp437::ascii_fallback(0x82), 'e');
  EXPECT_EQ(cp437::ascii_fallback(0x18), '^');
  EXPECT_EQ(cp437::ascii_fallback(0xC4), '-');
  EXPECT_EQ(cp437::ascii_fallback(0xBA), '|');
  EXPECT_EQ(cp437::ascii_fallback(0xC9), '+');
}

// A letter of 0 marks a code with no line-drawing counterpart, such as 0x41.
struct Line {
  int code;
  char letter;
};

// Double lines take the single-line shape with the same arms.
const Line kLines[] = {
    {0xC4, 'q'}, {0xCD, 'q'}, {0xB3, 'x'}, {0xBA, 'x'}, {0xDA, 'l'},
    {0xC9, 'l'}, {0xD5, 'l'}, {0xBF, 'k'}, {0xBB, 'k'}, {0xB7, 'k'},
    {0xC0, 'm'}, {0xC8, 'm'}, {0xD3, 'm'}, {0xD9, 'j'}, {0xBC, 'j'},
    {0xBE, 'j'}, {0xC3, 't'}, {0xCC, 't'}, {0xC6, 't'}, {0xB4, 'u'},
    {0xB9, 'u'}, {0xB5, 'u'}, {0xC2, 'w'}, {0xCB, 'w'}, {0xD1, 'w'},
    {0xC1, 'v'}, {0xCA, 'v'}, {0xD0, 'v'}, {0xC5, 'n'}, {0xCE, 'n'},
    {0xD8, 'n'}, {0xB1, 'a'}, {0xDB, '0'}, {0x41, 0},   {0x82, 0},
    {0xAF, 0},   {0xDC, 0},   {0xE0, 0},
};

TEST(Cp437, LineDrawingLetters) {
  for (const Line& entry : kLines) {
    EXPECT_EQ(cp437::line_drawing(static_cast<uint8_t>(entry.code)),
              entry.letter)
        << "code " << entry.code;
  }
}

TEST(Cp437, EveryBoxDrawingGlyphHasALetter) {
  for (int code = 0; code < 256; ++code) {
    char32_t glyph = cp437::to_unicode(static_cast<uint8_t>(code));
    bool box = glyph >= 0x2500 && glyph < 0x2580;
    // Shades and blocks start at U+2580, so their letters 'a', 'h' and '0' are not box letters.
    // Code 0xB1 gives U+2592 and 'a': both sides are false and the check holds.
    EXPECT_EQ(cp437::line_drawing(static_cast<uint8_t>(code)) != 0 &&
                  cp437::line_drawing(static_cast<uint8_t>(code)) != 'a' &&
                  cp437::line_drawing(static_cast<uint8_t>(code)) != 'h' &&
                  cp437::line_drawing(static_cast<uint8_t>(code)) != '0',
              box)
        << "code " << code;
  }
}

}  // namespace
