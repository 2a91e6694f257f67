// Code page 437 as a terminal shows it: the Unicode glyph of every code, and
// the stand-ins used where the terminal cannot show Unicode.
#pragma once

#include <cstdint>

namespace cp437 {

// The glyph of a code. Codes 1 to 31 and 127 are the PC's pictures, never
// control characters; code 0 shows blank (U+0020).
char32_t to_unicode(uint8_t code);

// The code whose glyph is ch, or -1. U+0020 gives 32, U+00A0 gives 255.
int from_unicode(char32_t ch);

// A printable ASCII character close to the glyph (the code itself for 32 to
// 126).
char ascii_fallback(uint8_t code);

// The letter of the VT100 line-drawing set (as curses' ACS_* use it) that
// stands for a box-drawing, shade or block glyph; 0 for any other code.
char line_drawing(uint8_t code);

}  // namespace cp437
