#include "platform/terminal/cell_style.h"

namespace terminal {
namespace {

// Terminal colour of each PC colour 0 to 7 (PC order: blue is 1, red is 4).
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int terminal_colour(int pc, Colours colours) {
  int base = kAnsiColour[pc & 7];
  return colours == Colours::kSixteen && pc >= 8 ? base + 8 : base;
}

}  // namespace

int swap_colour_order(int colour) {
  return kAnsiColour[colour & 7];
}

Colours colours_of(int colours, int pairs) {
  if (colours >= 16 && pairs >= 256) {
    return Colours::kSixteen;
  }
  if (colours >= 8 && pairs >= 64) {
    return Colours::kEight;
  }
  return Colours::kNone;
}

CellStyle style_of(uint8_t attribute, Colours colours) {
  int foreground = attribute & 15;
  int background = attribute >> 4;
  CellStyle style = {-1, -1, false, false, attribute == 0};
  if (colours == Colours::kNone) {
    // Light backgrounds as reverse video, bright foregrounds as bold.
    style.reverse = (background & 7) != 0;
    style.bold = foreground >= 8;
    return style;
  }
  style.foreground = terminal_colour(foreground, colours);
  style.background = terminal_colour(background, colours);
  if (colours == Colours::kEight) {
    // Eight colours: the bright foregrounds as bold, backgrounds as dark.
    style.foreground = terminal_colour(foreground & 7, colours);
    style.background = terminal_colour(background & 7, colours);
    style.bold = foreground >= 8;
  }
  return style;
}

}  // namespace terminal
