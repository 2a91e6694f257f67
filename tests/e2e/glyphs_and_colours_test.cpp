// The backend on real terminal types: every CP437 code shows as its glyph,
// and every attribute byte in the colours (or stand-ins) the type has.
#include <gtest/gtest.h>

#include "platform/terminal/cp437.h"
#include "tests/e2e/probe.h"

namespace e2e {
namespace {

// How much colour the type can show picks which cell fields the attribute test compares: all 16
// colours, 8 colours with bold for the bright foregrounds, or just bold and reverse.
enum class Depth { kSixteen, kEight, kNone };

struct TerminalType {
  const char* term;
  Depth depth;
  // The number the probe has to print as "mode=N;": 7 for vt100, 3 for the other types in the
  // list.
  int mode;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the type; without
// it a failure would print the struct as raw bytes.
void PrintTo(const TerminalType& type, std::ostream* out) {
  *out << type.term;
}

class OnTerminal : public testing::TestWithParam<TerminalType> {};

TEST_P(OnTerminal, ShowsEveryCodeAsItsGlyph) {
  Pty pty({probe_path()}, {.term = GetParam().term});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  EXPECT_TRUE(pty.contains("mode=" + std::to_string(GetParam().mode) + ";"));
  for (int code = 0; code < 256; ++code) {
    // Code 200, for example, is read at row 2 + 200 / 32 = 8, column 200 % 32 = 8.
    Cell cell = pty.cell(glyph_row(code), glyph_col(code));
    EXPECT_EQ(cell.ch, cp437::to_unicode(static_cast<uint8_t>(code)))
        << "code " << code << pty.dump();
    // A blank cell reads back as a space, so code 0 is expected as 32.
    EXPECT_EQ(cell.cp437, code == 0 ? 32 : code) << "code " << code;
  }
  // A control character reaching the terminal would have moved the rest of
  // the table; a BEL would have rung.
  EXPECT_EQ(pty.terminal().bells(), 0);
  EXPECT_EQ(pty.row_text(glyph_row(0)).substr(0, 1), " ");
}

TEST_P(OnTerminal, ShowsAttributesInTheColoursItHas) {
  Pty pty({probe_path()}, {.term = GetParam().term});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  // Attribute 0 shows no X and is checked on its own after the loop.
  for (int attribute = 1; attribute < 256; ++attribute) {
    Cell cell = pty.cell(attribute_row(attribute), attribute_col(attribute));
    // The low four bits are the foreground, the high four the background: 0x1E gives 14 on 1.
    int fg = attribute & 15;
    int bg = attribute >> 4;
    SCOPED_TRACE("attribute " + std::to_string(attribute));
    ASSERT_EQ(cell.ch, U'X');
    switch (GetParam().depth) {
      case Depth::kSixteen:
        // PC and ANSI number the colours differently: PC 1 is ANSI 4, and its bright form 9 is 12.
        EXPECT_EQ(cell.fg, ansi_colour(fg));
        EXPECT_EQ(cell.bg, ansi_colour(bg));
        EXPECT_FALSE(cell.bold);
        break;
      case Depth::kEight:
        // Only the foreground's brightness survives, as bold; the background's top bit is lost.
        // 0x9E is expected as bold ANSI 3 on ANSI 4.
        EXPECT_EQ(cell.fg, ansi_colour(fg & 7));
        EXPECT_EQ(cell.bg, ansi_colour(bg & 7));
        EXPECT_EQ(cell.bold, fg >= 8);
        break;
      case Depth::kNone:
        // The background's top bit does not count here either: 0x70 is reversed, 0x80 is not.
        EXPECT_EQ(cell.reverse, (bg & 7) != 0);
        EXPECT_EQ(cell.bold, fg >= 8);
        break;
    }
  }
  // Attribute 0: blank on black.
  Cell blank = pty.cell(attribute_row(0), attribute_col(0));
  EXPECT_EQ(blank.ch, U' ');
  EXPECT_EQ(blank.bg, 0);
  EXPECT_FALSE(blank.reverse);
}

INSTANTIATE_TEST_SUITE_P(
    Types,
    OnTerminal,
    testing::Values(TerminalType{"xterm-256color", Depth::kSixteen, 3},
                    TerminalType{"xterm-16color", Depth::kSixteen, 3},
                    TerminalType{"xterm", Depth::kEight, 3},
                    TerminalType{"screen", Depth::kEight, 3},
                    TerminalType{"tmux-256color", Depth::kSixteen, 3},
                    TerminalType{"linux", Depth::kEight, 3},
                    TerminalType{"vt100", Depth::kNone, 7}),
    [](const testing::TestParamInfo<TerminalType>& info) {
      // Test names may hold only letters, digits and underscores, so "xterm-256color" becomes
      // "xterm_256color".
      std::string name = info.param.term;
      for (char& c : name) {
        if (c == '-') {
          c = '_';
        }
      }
      return name;
    });

// 112 is 0x70, black on light grey; 14 is a bright foreground on black; 7 is the normal text that
// must get neither.
TEST(MonochromeTerminal, ShowsReverseFor112AndBoldFor14) {
  Pty pty({probe_path()}, {.term = "vt100"});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  Cell reverse = pty.cell(attribute_row(112), attribute_col(112));
  Cell yellow = pty.cell(attribute_row(14), attribute_col(14));
  Cell normal = pty.cell(attribute_row(7), attribute_col(7));
  EXPECT_TRUE(reverse.reverse);
  EXPECT_FALSE(reverse.bold);
  EXPECT_TRUE(yellow.bold);
  EXPECT_FALSE(yellow.reverse);
  EXPECT_FALSE(normal.bold || normal.reverse);
}

// Without a UTF-8 locale, boxes come from the terminal's line-drawing set
// (which the emulator shows as the single-line glyphs) and other glyphs as
// close ASCII characters.
TEST(NonUtf8Locale, FallsBackToLineDrawingAndAscii) {
  Pty pty({probe_path()}, {.locale = "C"});
  ASSERT_TRUE(pty.wait_for_text(kProbeReady)) << pty.dump();
  struct Expected {
    int code;
    char32_t shown;
  };
  // Double lines such as 0xCD are expected as the same glyph as single ones such as 0xC4.
  const Expected table[] = {
      {0xC4, U'─'}, {0xCD, U'─'}, {0xB3, U'│'}, {0xBA, U'│'}, {0xDA, U'┌'},
      {0xC9, U'┌'}, {0xBC, U'┘'}, {0xC5, U'┼'}, {0xCE, U'┼'}, {0xB1, U'▒'},
      {0x82, U'e'}, {0x9A, U'U'}, {0xE3, U'p'}, {0x18, U'^'}, {0x19, U'v'},
      {0x01, U'o'}, {0x41, U'A'}, {0x7E, U'~'}, {0x00, U' '}, {0xFF, U' '},
  };
  for (const Expected& entry : table) {
    EXPECT_EQ(pty.cell(glyph_row(entry.code), glyph_col(entry.code)).ch,
              entry.shown)
        << "code " << entry.code;
  }
  // The table samples single codes; this sweep makes sure that no code at all shows anything but
  // ASCII or a line, block or shape from U+2500 to U+25FF.
  for (int code = 0; code < 256; ++code) {
    char32_t shown = pty.cell(glyph_row(code), glyph_col(code)).ch;
    EXPECT_TRUE(shown < 0x7F || (shown >= 0x2500 && shown < 0x2600))
        << "code " << code << " shows U+" << std::hex
        << static_cast<unsigned>(shown);
  }
}

}  // namespace
}  // namespace e2e
