#include "platform/terminal/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace cp437 {
namespace {

// Glyphs of codes 0 to 31 (0 shows blank).
constexpr char16_t kLow[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

// Glyphs of codes 128 to 255.
constexpr char16_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

// ASCII stand-ins for codes 0 to 31 and 128 to 255.
constexpr char kLowAscii[] = " oo*****#o#oodd*><|!PS_|^v><L-^v";
static_assert(sizeof kLowAscii == 32 + 1, "one stand-in per code");
constexpr char kHighAscii[] =
    "CueaaaaceeeiiiAA"   // 80
    "EaAooouuyOUcLYPf"   // 90
    "aiounNao?--%%!<>"   // A0
    "################"   // B0 to DF: shades, boxes and blocks
    "################"   // C0 (box drawing takes its shape from kLines)
    "################"   // D0
    "aBGpSsutFOOd8fen"   // E0
    "=+><||/~o..vn2# ";  // F0
static_assert(sizeof kHighAscii == 128 + 1, "one stand-in per code");

// VT100 line-drawing letters for codes 0xB0 to 0xDF: single and double lines
// both map to the single-line shape with the same arms.
constexpr char kLines[] =
    "haaxuuukkuxkjjjk"   // B0: shades, then vertical lines and corners
    "mvwtqnttmlvwtqnv"   // C0
    "vwwmmllnnjl0    ";  // D0: then the full block, half blocks have none
static_assert(sizeof kLines == 48 + 1, "one letter per code");

// ASCII shapes for the line-drawing letters.
char box_ascii(char letter) {
  switch (letter) {
    case 'q':
      return '-';
    case 'x':
      return '|';
    case 'a':
    case 'h':
    case '0':
      return '#';
    default:
      return '+';
  }
}

using ReverseTable = std::array<std::pair<char32_t, uint8_t>, 256>;

ReverseTable make_reverse() {
  ReverseTable table;
  for (int code = 0; code < 256; ++code) {
    table[code] = {to_unicode(static_cast<uint8_t>(code)),
                   static_cast<uint8_t>(code)};
  }
  // Code 0 also shows blank; a blank reads back as the space.
  table[0].second = 32;
  std::sort(table.begin(), table.end());
  return table;
}

}  // namespace

char32_t to_unicode(uint8_t code) {
  if (code < 32) {
    return kLow[code];
  }
  if (code == 127) {
    return 0x2302;
  }
  if (code < 128) {
    return code;
  }
  return kHigh[code - 128];
}

int from_unicode(char32_t ch) {
  static const ReverseTable table = make_reverse();
  auto it =
      std::lower_bound(table.begin(), table.end(), ch,
                       [](const std::pair<char32_t, uint8_t>& entry,
                          char32_t value) { return entry.first < value; });
  if (it == table.end() || it->first != ch) {
    return -1;
  }
  return it->second;
}

char ascii_fallback(uint8_t code) {
  if (code < 32) {
    return kLowAscii[code];
  }
  if (code == 127) {
    return '^';
  }
  if (code < 128) {
    return static_cast<char>(code);
  }
  char letter = line_drawing(code);
  if (letter != 0) {
    return box_ascii(letter);
  }
  return kHighAscii[code - 128];
}

char line_drawing(uint8_t code) {
  if (code < 0xB0 || code > 0xDF) {
    return 0;
  }
  char letter = kLines[code - 0xB0];
  return letter == ' ' ? 0 : letter;
}

}  // namespace cp437
