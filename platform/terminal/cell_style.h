// How a PC attribute byte shows on the terminal: a colour pair and curses
// attributes, for the colours the terminal has.
#pragma once

#include <curses.h>

#include <cstdint>

namespace terminal {

enum class Colours { kNone, kEight, kSixteen };

// Starts colour and defines one pair per (foreground, background) of the
// attribute byte. Call once after curses has started.
Colours start_colours();

// A cell's look.
struct CellStyle {
  attr_t attrs;
  short pair;
  bool blank;  // shows as a space whatever the character
};

CellStyle style_of(uint8_t attribute, Colours colours);

}  // namespace terminal
