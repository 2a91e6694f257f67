// How a PC attribute byte shows on the terminal: colours and the stand-ins
// for them, for the colours the terminal has.
#pragma once

#include <cstdint>

namespace terminal {

enum class Colours { kNone, kEight, kSixteen };

// The colours the terminal can show, from its description: 16 with 256
// pairs, 8 with 64, else none.
Colours colours_of(int colours, int pairs);

// A cell's look. Colours are the terminal's numbers (ANSI order), -1 none.
struct CellStyle {
  int foreground;
  int background;
  bool bold;
  bool reverse;
  bool blank;  // shows as a space whatever the character
};

CellStyle style_of(uint8_t attribute, Colours colours);

// The PC colour 0 to 7 as the terminal numbers it (ANSI order), and the
// other way round: the table is its own inverse.
int swap_colour_order(int colour);

}  // namespace terminal
